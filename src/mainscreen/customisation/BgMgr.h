#pragma once

#include <string>

#include "engine/core/Object.h"
#include "mainscreen/tables/Rows.h"
#include "mainscreen/tables/Table.h"

namespace twinpath::ThemeAndBg {

/// Which backgrounds of the link game the player owns, and which one is in use.
class BgMgr : public Object {
 public:
  /// The values of `lvUnlock`, `buyUnlock` and `tipCondition` that are no number of levels and no price.
  static constexpr int kNever = -1;
  static constexpr int kForVideo = 0;

  /// Gives a player without a background the first free one.
  void Init();

  int SelectedId() const;
  void SetSelectedId(int id);
  /// Selects it, and tells a running level to show it.
  void Use(int id);
  /// A new background waits to be looked at.
  bool Tip() const;
  void SetTip(bool waiting);

  /// Marks a background as bought or given.
  void Save(int id);
  bool JudgeOwned(int id) const;
  /// It is free, or its level is passed, or it is marked.
  bool IsOwned(const cfbt_Background& row) const;

  /// The id of the background that passing `n` levels unlocks, else 0. -1 stands for the levels passed so
  /// far.
  int IsTip(int n = -1) const;
  /// The gift of a running festival, if one is due.
  Row<cfbt_Background> IsSettlementTip() const;

  /// The ordinary backgrounds, and those of the festivals that have begun.
  Table<cfbt_Background> GetByFestival() const;
  /// -1 when `a` is listed before `b`, else 1. What the player owns comes first.
  int Sort(const cfbt_Background& a, const cfbt_Background& b) const;

  /// The sprite of a background's thumbnail.
  static std::string IconPath(int id) { return "UI/NeedLoading/Bg_" + std::to_string(id); }

  /// The main screen has not yet greeted the player since the launch.
  bool isFirstEnter = true;
};

}  // namespace twinpath::ThemeAndBg

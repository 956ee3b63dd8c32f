#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "mainscreen/tables/Rows.h"

namespace twinpath::ThemeAndBg {

/// Which tile themes the player owns and has selected.
class ThemeMgr : public Object {
 public:
  /// Gives a player without a selection the free themes.
  void Init();

  const std::vector<int>& SelectedIds() const;
  void SetSelectedIds(const std::vector<int>& ids);
  /// Adds the theme to the selection or takes it out, and tells whether it is in it now.
  bool Select(int id);
  bool IsSelected(int id) const;
  /// A new theme waits to be looked at.
  bool Tip() const;
  void SetTip(bool waiting);

  /// Marks a theme as unlocked by a video.
  void Save(int id);
  bool JudgeOwned(int id) const;
  /// It is free, or its level is passed, or it is marked.
  bool IsOwned(const cfbt_Theme& row) const;

 private:
  std::vector<int> sIds;
};

}  // namespace twinpath::ThemeAndBg

#pragma once

#include "engine/ui/RecyclingList.h"
#include "mainscreen/customisation/BgItem.h"
#include "mainscreen/customisation/ItemPair.h"

namespace twinpath::ThemeAndBg {

class ThemeAndBgDialog;

using BgItems = ItemPair<BgItem>;

/// The list of backgrounds, with those that the player owns first.
class BgScroll : public RecyclingList {
 public:
  /// Fills the list, the first time only, and scrolls to the selected background.
  void Show();

  void Bind(Fields& fields) override;

 protected:
  void OnStart() override;
  void FillRow(Node& item, int row) override;

 private:
  void Mark(BgItem& item);

  Ref<ThemeAndBgDialog> dialog;
  Table<cfbt_Background> cfgs;
  /// The list is still to be filled.
  bool isShow = true;
  /// The item that has the mark.
  Ref<BgItem> sItem;
};

}  // namespace twinpath::ThemeAndBg

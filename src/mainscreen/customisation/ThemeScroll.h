#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "mainscreen/customisation/ItemPair.h"
#include "mainscreen/tables/Rows.h"
#include "mainscreen/tables/Table.h"

namespace twinpath::ThemeAndBg {

/// A tile theme in the list. It is there to be looked at.
class ThemeItem : public Component {
 public:
  void Init(Row<cfbt_Theme> row);

  void Bind(Fields& fields) override;

 private:
  Ref<Node> selected, Lock;
  Ref<Text> desc;
  Ref<Image> icon;
  Row<cfbt_Theme> cfg;
  bool isOwn = false;
};

using ThemeItems = ItemPair<ThemeItem>;

/// The list of tile themes. It hides until its tab is chosen.
class ThemeScroll : public RecyclingList {
 public:
  /// Fills the list, the first time only.
  void Show();

 protected:
  void OnStart() override;
  void FillRow(Node& item, int row) override;

 private:
  /// The list is still to be filled.
  bool isShow = true;
};

}  // namespace twinpath::ThemeAndBg

#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/MButton.h"
#include "mainscreen/tables/Rows.h"
#include "mainscreen/tables/Table.h"

namespace twinpath::ThemeAndBg {

/// A background in the list. A tap selects it, or offers it for sale.
class BgItem : public Component {
 public:
  /// Asks the list to move its mark here.
  Callback<BgItem&> selecteCallback;
  /// Gets true while the purchase dialog has the back key.
  Callback<bool> stopEscCallback;
  /// The player wants to play at once.
  Callback<> jumpCallback;

  void Init(Row<cfbt_Background> row);
  void SetSelected(bool isSelected) { selected->SetActive(isSelected); }

  void Bind(Fields& fields) override;

 private:
  void Click();
  void Select(int id);
  void Offer();

  Ref<Node> Lock, selected, coin, lockIcon, adIcon, tagNew;
  Ref<Text> desc, coinTex;
  Ref<Image> icon;
  Row<cfbt_Background> cfg;
  bool isOwn = false;
};

}  // namespace twinpath::ThemeAndBg

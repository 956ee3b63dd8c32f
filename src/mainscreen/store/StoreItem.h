#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/MButton.h"
#include "mainscreen/tables/Rows.h"
#include "mainscreen/tables/Table.h"

namespace twinpath {

/// One offer in the store. A cell may do without a name, a discount, the ads badge or its goods' icons.
class StoreItem : public Component {
 public:
  /// Shows one pair of the goods.
  struct PropInfo {
    Ref<Image> icon;
    Ref<Text> numTex;

    void Bind(Fields& fields);
  };

  /// Hears true while a payment is under way, and false when it is over.
  Callback<bool> stopCloseCallback;

  void Init(Row<cfbt_Stores> row);

  void Bind(Fields& fields) override;

 private:
  void ShowDiscount();
  void ShowGoods();
  void ClickBuy();
  void SetPaying(bool paying);

  Ref<Node> discountObj, discountIcon, ads;
  Ref<Text> nameTx, discountValue, priceTex;
  Ref<MButton> buyBtn;
  std::vector<PropInfo> pInfos;
  Row<cfbt_Stores> cfg;
};

}  // namespace twinpath

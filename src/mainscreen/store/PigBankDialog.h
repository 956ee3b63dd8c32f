#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/DialogBase.h"
#include "mainscreen/tables/Rows.h"
#include "mainscreen/tables/Table.h"

namespace twinpath {

/// Shows how full the pig bank is, and sells its content once there is enough.
class PigBankDialog : public DialogBase {
 public:
  /// `onClosed` runs after the dialog has closed, with or without a purchase.
  void Show(Callback<> onClosed);

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnUpdate(float seconds) override;

 private:
  void ShowPrice();
  void ShowBar();
  void BuyAction();
  void SetPaying(bool paying);
  void ClickClose();

  Ref<MButton> closeBtn, buyBtn;
  Ref<Image> imgSilder;
  /// The marks on the bar: where collecting begins, and the capacity.
  Ref<Node> tfMinCondition, tfMaxCondition;
  Ref<Text> textMsg, textGold;
  Row<cfbt_Stores> data;
  Callback<> cback;
  bool isCanBuy = false;
};

}  // namespace twinpath

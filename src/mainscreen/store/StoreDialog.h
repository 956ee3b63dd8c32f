#pragma once

#include <string_view>
#include <vector>

#include "framework/dialogs/DialogBase.h"
#include "mainscreen/store/StoreItem.h"
#include "mainscreen/store/SubChoiceButton.h"

namespace twinpath {

/// The store: offers for money on one tab, props for gold on the other. A level waits while it is open.
class StoreDialog : public DialogBase {
 public:
  Callback<> func_callback_close;

  /// Adds the store and shows it.
  static StoreDialog* Create(std::string_view openType);
  static bool IsOpen();

  /// `openType` tells the analytics what led here: "Icon" or "NoGold".
  void Show(std::string_view openType);
  /// Turns to the offers.
  void GoToShop() { OnSubButtonClick(*shopButton); }
  void OnSubButtonClick(MButton& button);
  void ClickClose();
  /// Opens the policy page, if there is one.
  void ClickUrl();

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnUpdate(float seconds) override;

 private:
  void _refresh();
  void StopClose(bool stopped) { closeBtn->SetInteractable(!stopped); }

  Ref<MButton> closeBtn, shopButton;
  Ref<Node> policyLink;
  std::vector<Ref<StoreItem>> items;
  Ref<Node> coinShopObj, itemShopObj;
  Ref<SubChoiceButton> currentSCB;
  Table<cfbt_Stores> cfgs;
};

}  // namespace twinpath

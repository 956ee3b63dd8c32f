/*
 * Shows how full the pig bank is against its two thresholds and starts the purchase of its
 * content. `Show` reads the offer row and the collectable state once, and the price and the buy
 * handler work from these, while the bar asks the bank itself. A payment locks both buttons until
 * the store manager replies, and a successful one also raises the event that closes the dialog.
 */
#include "mainscreen/store/PigBankDialog.h"

#include "framework/events/DispatcherMgr.h"
#include "framework/loading/LoadMgr.h"
#include "framework/localisation/LanguageExtend.h"
#include "framework/registry/Global.h"
#include "mainscreen/store/PigBankData.h"
#include "mainscreen/store/StoresMgr.h"
#include "playerdata/analytics/SDKAnalytics.h"
#include "playerdata/records/Storage.h"

namespace twinpath {

void PigBankDialog::Bind(Fields& fields) {
  DialogBase::Bind(fields);
  fields.Required("closeBtn", closeBtn);
  fields.Required("buyBtn", buyBtn);
  fields.Required("imgSilder", imgSilder);
  fields.Required("tfMinCondition", tfMinCondition);
  fields.Required("tfMaxCondition", tfMaxCondition);
  fields.Required("textMsg", textMsg);
  fields.Required("textGold", textGold);
}

void PigBankDialog::OnCreate() {
  DialogBase::OnCreate();
  closeBtn->onClick.Add(this, &PigBankDialog::ClickClose);
  buyBtn->onClick.Add(this, &PigBankDialog::BuyAction);
  // `StoresMgr` emits this once the bank has been paid out and emptied, so a purchase closes the
  // dialog along the same path as the close button.
  DispatcherMgr::On(Events::kBuySuccessCallBack, this, &PigBankDialog::ClickClose);
}

void PigBankDialog::OnUpdate(float) {
  // Back obeys the close button's state, so it does nothing during a payment or once closing has
  // begun.
  if (BackPressed() && closeBtn->Interactable()) ClickClose();
}

void PigBankDialog::Show(Callback<> onClosed) {
  cback = std::move(onClosed);
  isCanBuy = PigBankData::I().IsCanBuy();
  data = Global::pStores().GetPig();
  ShowPrice();
  ShowBar();
  LanguageExtend::SetLBy(*textMsg, PigBankData::kCollectableFrom);
  Open();
  SDKAnalytics::I()
      .Track("Shoping_Open")
      .Add("OpenType", "PigBank")
      .Add("Level_ID", Storage::MaxLevel() + 1)
      .Add("IsNew", Global::bFirstDay())
      .Send();
}

void PigBankDialog::ShowPrice() {
  Node& button = buyBtn->GetNode();
  // Hiding the button also guards `BuyAction`, which uses `data` without a check.
  if (!data || data->price.empty()) return button.SetActive(false);
  button.Child("Value").Get<Text>().SetText(data->price);
  button.Get<Image>().SetSprite(
      LoadMgr::LoadSprite(isCanBuy ? "UI/NeedLoading/ClickBtn" : "UI/NeedLoading/NoClickBtn"));
}

void PigBankDialog::ShowBar() {
  const auto placeMark = [this](Node& mark, int gold) {
    mark.Child("ImageGold/Text").Get<Text>().SetText(std::to_string(gold));
    // A mark stands at its share of the bar's width. On a bar 600 wide, 2000 of 2400 gold gives x
    // = 500, and the capacity gives 600.
    const float x = imgSilder->GetNode().Size().x * static_cast<float>(gold) / PigBankData::kCapacity;
    mark.SetAnchoredPosition({x, mark.AnchoredPosition().y});
  };
  placeMark(*tfMinCondition, PigBankData::kCollectableFrom);
  placeMark(*tfMaxCondition, PigBankData::kCapacity);
  imgSilder->SetFillAmount(PigBankData::I().Fullness());
  textGold->SetText(std::to_string(PigBankData::I().nowGold()));
}

void PigBankDialog::BuyAction() {
  // The button can still be pressed while the bank holds too little, and the press ends here.
  if (!isCanBuy) return;
  SetPaying(true);
  Global::pStores().Buy(*data, StoresMgr::Id(data->id), {this, [this] { SetPaying(false); }});
}

void PigBankDialog::SetPaying(bool paying) {
  buyBtn->SetInteractable(!paying);
  closeBtn->SetInteractable(!paying);
}

void PigBankDialog::ClickClose() {
  // Keeps a second press or the back key from closing the dialog twice.
  closeBtn->SetInteractable(false);
  Close(cback);
}

}  // namespace twinpath

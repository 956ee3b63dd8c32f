/*
 * Runs the store as a dialog: it pauses the game, fills the offer cells from the store table,
 * switches between the tabs and resumes the game on closing. The cells report their payments
 * through `StopClose`, which locks the close button meanwhile. The refresh event lays the cells
 * out again after the advertisements have been removed.
 */
#include "mainscreen/store/StoreDialog.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/host/Host.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/registry/Global.h"
#include "mainscreen/store/StoresMgr.h"
#include "playerdata/GameSettings.h"
#include "playerdata/ads/AdManagerProxy.h"
#include "playerdata/analytics/SDKAnalytics.h"
#include "playerdata/records/Storage.h"

namespace twinpath {

StoreDialog* StoreDialog::Create(std::string_view openType) {
  StoreDialog* store = SceneMgr::AddNode<StoreDialog>("Prefab/StoreDialog");
  if (store) store->Show(openType);
  return store;
}

bool StoreDialog::IsOpen() {
  // A store that is already closing does not count as open, even while it is still among the
  // showing dialogs.
  return std::ranges::any_of(SceneMgr::showingDialogs(), [](const Ref<Node>& dialog) {
    const StoreDialog* store = dialog->Find<StoreDialog>();
    return store && !store->IsClosing();
  });
}

void StoreDialog::Bind(Fields& fields) {
  DialogBase::Bind(fields);
  fields.Required("closeBtn", closeBtn);
  fields.Required("shopButton", shopButton);
  fields.Required("policyLink", policyLink);
  fields.Required("items", items);
  fields.Required("coinShopObj", coinShopObj);
  fields.Required("itemShopObj", itemShopObj);
  BindClick(fields, "OnSubButtonClick", this, &StoreDialog::OnSubButtonClick);
  BindClick(fields, "ClickClose", this, &StoreDialog::ClickClose);
  BindClick(fields, "ClickUrl", this, &StoreDialog::ClickUrl);
}

void StoreDialog::OnCreate() {
  DialogBase::OnCreate();
  DispatcherMgr::On(Events::kRefreshStoreCallBack, this, &StoreDialog::_refresh);
  // Closing is unlocked by this event too, besides the paying cell's own report.
  DispatcherMgr::On(Events::kBuyFinishCallBack, this, [this] { StopClose(false); });
  policyLink->SetActive(!Settings().policyUrl.empty());
  // No tab is current yet, so this first call selects the offers without deselecting another tab,
  // and hides the props.
  GoToShop();
}

void StoreDialog::OnUpdate(float) {
  // With a second dialog showing, back leaves the store alone. A locked close button blocks it as
  // well.
  if (BackPressed() && SceneMgr::showingDialogs().size() <= 1 && closeBtn->Interactable()) ClickClose();
}

void StoreDialog::Show(std::string_view openType) {
  AdManagerProxy::I().bannerHide();
  DispatcherMgr::Emit(Events::kPauseGame, true);
  // `_refresh` reads `cfgs`, so the rows are fetched first.
  cfgs = Global::pStores().Get(BuySpotType::Stores);
  _refresh();
  Open();
  SDKAnalytics::I()
      .Track("Shoping_Open")
      .Add("OpenType", std::string(openType))
      .RecordLevel(Storage::MaxLevel())
      .Add("IsNew", Global::bFirstDay())
      .Send();
}

void StoreDialog::_refresh() {
  const bool adsRemoved = Global::pStores().ExeAd();
  // With 6 rows, cells 0 to 4 can be listed and further cells are hidden. A removed-ads offer
  // leaves its cell hidden, and later offers keep their cells. Comparing `i + 1` also works for an
  // empty table, where `size() - 1` would wrap around.
  for (size_t i = 0; i < items.size(); ++i) {
    // The table's last offer is kept in reserve.
    const bool isListed =
        i + 1 < cfgs.size() && !(adsRemoved && cfgs[i]->gType == StoresMgr::kRemoveAdsGoods);
    items[i]->GetNode().SetActive(isListed);
    if (!isListed) continue;
    items[i]->stopCloseCallback = {this, &StoreDialog::StopClose};
    items[i]->Init(cfgs[i]);
  }
}

void StoreDialog::OnSubButtonClick(MButton& button) {
  auto& tab = button.GetNode().Get<SubChoiceButton>();
  // Pressing the current tab must end here, or the lines below would select it and then deselect
  // it as the previous one.
  if (currentSCB == &tab) return;
  tab.SetSelect(true);
  if (currentSCB) currentSCB->SetSelect(false);
  currentSCB = tab;
  coinShopObj->SetActive(tab.index == 0);
  itemShopObj->SetActive(tab.index != 0);
}

void StoreDialog::ClickClose() {
  // Locking first stops a second close by button or back key. The game resumes at once, while the
  // owner's callback and the close event are left to `Close`.
  StopClose(true);
  DispatcherMgr::Emit(Events::kPauseGame, false);
  Close({this, [this] {
           func_callback_close();
           DispatcherMgr::Emit(Events::kStoreDialogClose);
         }});
}

void StoreDialog::ClickUrl() {
  if (!Settings().policyUrl.empty()) App().GetHost().OpenUrl(Settings().policyUrl);
}

}  // namespace twinpath

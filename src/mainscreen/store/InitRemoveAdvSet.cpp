/*
 * Fills in the price of the offer, starts the purchase and closes itself when a purchase is
 * finished. Without a price there is nothing to sell: the buy button is hidden and `ShowObj` does
 * nothing.
 */
#include "mainscreen/store/InitRemoveAdvSet.h"

#include "framework/events/DispatcherMgr.h"
#include "framework/registry/Global.h"
#include "mainscreen/store/StoresMgr.h"

namespace twinpath {
namespace {

// Empty both when there is no offer and when the offer has no price, so callers need one test.
std::string Price() {
  const Row<cfbt_Stores> offer = Global::pStores().GetExeAd();
  return offer ? offer->price : "";
}

}  // namespace

void InitRemoveAdvSet::Bind(Fields& fields) {
  fields.Required("textPrice", textPrice);
  fields.Required("btnBuy", btnBuy);
  fields.Optional("closeBtn", closeBtn);
}

void InitRemoveAdvSet::OnCreate() {
  DispatcherMgr::On(Events::kBuyFinishCallBack, this, &InitRemoveAdvSet::Close);
  pDialog = GetNode().Find<DialogBase>();
  textPrice->SetText(Price());
  if (Price().empty()) btnBuy->GetNode().SetActive(false);
  btnBuy->onClick.Add(this, &InitRemoveAdvSet::ClickBuy);
  if (closeBtn) closeBtn->onClick.Add(this, &InitRemoveAdvSet::Close);
}

void InitRemoveAdvSet::ShowObj() {
  if (!Price().empty()) GetNode().SetActive(true);
}

void InitRemoveAdvSet::ClickBuy() {
  const Row<cfbt_Stores> offer = Global::pStores().GetExeAd();
  // Blocks a second purchase, and closing by the button, until the store calls back.
  SetPaying(true);
  Global::pStores().Buy(*offer, offer->id, {this, [this] { SetPaying(false); }});
}

void InitRemoveAdvSet::SetPaying(bool paying) {
  btnBuy->SetInteractable(!paying);
  if (closeBtn) closeBtn->SetInteractable(!paying);
}

void InitRemoveAdvSet::Close() {
  func_close_callback();
  // With a dialog on the node the dialog closes; as a part of another screen the node is only
  // hidden, and `ShowObj` can bring it back.
  if (pDialog) return pDialog->Close();
  GetNode().SetActive(false);
}

}  // namespace twinpath

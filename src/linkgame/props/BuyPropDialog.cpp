/*
 * Shows one prop's pack for gold or for a video while the level is paused. Show stores the prop,
 * its count and its price for the clicks to use, and the owner adds the video place and the
 * callbacks. Buying, dismissing and a watched video all leave through Resume, which ends the pause
 * and closes the dialog.
 */
#include "linkgame/props/BuyPropDialog.h"

#include "engine/core/Format.h"
#include "framework/dialogs/VideoOffer.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/localisation/LanguageExtend.h"
#include "framework/registry/Global.h"
#include "linkgame/props/PropMng.h"
#include "linkgame/results/LevelReport.h"
#include "mainscreen/tables/Rows.h"
#include "playerdata/records/DB.h"

namespace twinpath {

void BuyPropDialog::Bind(Fields& fields) {
  DialogBase::Bind(fields);
  fields.Required("closeBtn", closeBtn);
  fields.Required("imgIco", imgIco);
  fields.Required("textMsg", textMsg);
  fields.Required("textNum", textNum);
  fields.Required("textPrice", textPrice);
  fields.Required("textAdvCount", textAdvCount);
  fields.Required("btnAdv", btnAdv);
  fields.Required("textures", textures);
  BindClick(fields, "ClickBuy", this, &BuyPropDialog::ClickBuy);
  BindClick(fields, "ClickAdv", this, &BuyPropDialog::ClickAdv);
  BindClick(fields, "ClickClose", this, &BuyPropDialog::ClickClose);
}

void BuyPropDialog::Show(PropID id) {
  DispatcherMgr::Emit(Events::kPauseGame, true);
  Init(id);
  Open();
}

void BuyPropDialog::Init(PropID id) {
  imgIco->SetSprite(textures.at(std::string(NameOf(id))));
  imgIco->SetNativeSize();

  const auto pack = Global::pProp().GetBuy(id);
  // Kept from the pack on display, so that ClickBuy charges the price the player saw.
  kPropId = id;
  nCount = pack->num;
  nPrice = pack->price;
  LanguageExtend::SetLKey(*textMsg, pack->Description);
  textNum->SetText(Format("x{0}", nCount));
  LanguageExtend::SetLBy(*textPrice, nPrice);
}

void BuyPropDialog::SetAdvPlace(REWARD_PLACE place, std::string msg, bool interactable) {
  btnAdv->SetInteractable(interactable);
  textAdvCount->SetText(std::move(msg));
  kPlace = place;
}

void BuyPropDialog::OnUpdate(float) {
  // Resume switches closeBtn off, so the back key cannot dismiss the dialog a second time while it
  // closes.
  if (BackPressed() && closeBtn->Interactable()) ClickClose();
}

void BuyPropDialog::ClickBuy(MButton& button) {
  button.SetInteractable(false);
  Resume();

  PropMng& props = Global::pProp();
  // The dialog is already closing here. Exactly nPrice is enough; with less, nothing is charged
  // and the owner is told.
  if (props.money() < nPrice) return func_callback_buy();
  props.Modify(PropID::Money, -nPrice, true, true);
  props.Modify(kPropId, nCount, true, true);
  DB::Backpack().Send();
  LevelReport::Begin("Item_Buy").Add("ItemType", NameOf(kPropId)).Send();
}

void BuyPropDialog::ClickAdv() {
  const auto useProp = [this] {
    // The owner's callback runs while the level is still paused.
    func_callback_adv();
    Resume();
  };
  OfferVideo(kPlace, {btnAdv, closeBtn}, {this, useProp});
}

void BuyPropDialog::ClickClose() { Resume(func_callback_close); }

void BuyPropDialog::Resume(Callback<> closed) {
  closeBtn->SetInteractable(false);
  DispatcherMgr::Emit(Events::kPauseGame, false);
  Close(std::move(closed));
}

}  // namespace twinpath

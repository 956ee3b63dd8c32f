/*
 * Offers one background and reports the outcome through cback. Show sets up either the gold button
 * or the video button; a purchase and a watched video both end in Unlock, which saves the
 * background and finishes with Unlocked. Finish passes the result on and closes the dialog.
 */
#include "mainscreen/customisation/BgDialog.h"

#include "framework/dialogs/VideoOffer.h"
#include "framework/loading/LoadMgr.h"
#include "framework/localisation/LanguageExtend.h"
#include "framework/registry/Global.h"
#include "linkgame/props/PropMng.h"
#include "mainscreen/customisation/BgMgr.h"
#include "playerdata/analytics/SDKAnalytics.h"

namespace twinpath::ThemeAndBg {
namespace {

constexpr Vec2 kBoughtIconSize{310, 378};

}  // namespace

void BgDialog::Bind(Fields& fields) {
  DialogBase::Bind(fields);
  fields.Required("closeBtn", closeBtn);
  fields.Required("buyBtn", buyBtn);
  fields.Required("playBtn", playBtn);
  fields.Required("adBtn", adBtn);
  fields.Required("priceTex", priceTex);
  fields.Required("descTex", descTex);
  fields.Required("icon", icon);
}

void BgDialog::OnCreate() {
  DialogBase::OnCreate();
  closeBtn->onClick.Add(this, [this](MButton&) { Finish(Result::Closed); });
  playBtn->onClick.Add(this, [this](MButton&) { Finish(Result::Play); });
  buyBtn->onClick.Add(this, &BgDialog::Buy);
  adBtn->onClick.Add(this, &BgDialog::WatchVideo);
}

void BgDialog::OnUpdate(float) {
  // The back key does what the close button does, and only while that button can be pressed.
  if (BackPressed() && closeBtn->Interactable()) Finish(Result::Closed);
}

void BgDialog::Show(int backgroundId, int gold, bool isAd) {
  id = backgroundId;
  price = gold;
  // Settles whether the gold button can be pressed. Buy compares the money again, as it may have
  // changed since.
  isCanBuy = Global::pProp().money() >= price;
  icon->SetSprite(LoadMgr::LoadSprite(BgMgr::IconPath(id)));
  LanguageExtend::SetLKey(*descTex, isAd ? "Language96" : "Language132");
  priceTex->SetText(std::to_string(price));
  adBtn->GetNode().SetActive(isAd);
  buyBtn->GetNode().SetActive(!isAd);
  buyBtn->SetInteractable(isCanBuy);
  playBtn->GetNode().SetActive(false);
  Open();
}

void BgDialog::Buy(MButton& button) {
  if (!isCanBuy || Global::pProp().money() < price) return;
  // Disabled before the gold is taken, so that a second tap cannot pay twice.
  button.SetInteractable(false);
  Global::pProp().Modify(PropID::Money, -price, true, true);
  icon->GetNode().SetSize(kBoughtIconSize);
  Unlock();
  SDKAnalytics::I().Track("Theme_Unlock").Add("UnlockScene", id).Add("IsNew", Global::bFirstDay()).Send();
}

void BgDialog::WatchVideo() {
  OfferVideo(REWARD_PLACE::AdGiveBg, {adBtn, closeBtn}, {this, &BgDialog::Unlock});
}

void BgDialog::Unlock() {
  // Saved before the result goes out, so that whoever receives Unlocked already finds the
  // background owned.
  Global::pBg().Save(id);
  Finish(Result::Unlocked);
}

void BgDialog::Finish(Result result) {
  // Called before Close, so the receiver runs while the dialog is still open.
  cback(result);
  Close();
}

}  // namespace twinpath::ThemeAndBg

/*
 * Settles a finished game. Show books the result through Book before the player chooses anything,
 * then fills in the texts. ClickReceive leaves with that gold, ClickAd pays the same amount once
 * more after the video, and both go through Leave to the park.
 */
#include "minigames/woodblock/SettlementWoodBlockDialog.h"

#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/VideoOffer.h"
#include "framework/extend/MMath.h"
#include "framework/localisation/LanguageExtend.h"
#include "framework/registry/Global.h"
#include "linkgame/props/PropMng.h"
#include "minigames/park/AmusementParkMgr.h"
#include "minigames/woodblock/Scoring.h"
#include "playerdata/ads/AdManagerProxy.h"
#include "playerdata/records/DB.h"

namespace twinpath::GameWoodBlock {

void SettlementWoodBlockDialog::Bind(Fields& fields) {
  DialogBase::Bind(fields);
  fields.Required("scoreTex", scoreTex);
  fields.Required("descTex", descTex);
  fields.Required("maxScoreTex", maxScoreTex);
  fields.Required("coinTex", coinTex);
  BindClick(fields, "ClickReceive", this, &SettlementWoodBlockDialog::ClickReceive);
  BindClick(fields, "ClickAd", this, &SettlementWoodBlockDialog::ClickAd);
}

void SettlementWoodBlockDialog::Show(int finalScore, bool isDelay) {
  AudioMgr::I().StopMusic();
  AudioMgr::I().PlaySound("Fail");
  AdManagerProxy::I().bannerHide();

  score = finalScore;
  // Booking comes before the texts because it may raise the best score shown below.
  money = Book(score);

  scoreTex->SetText(std::to_string(score));
  coinTex->SetText(std::to_string(money));
  maxScoreTex->SetText(std::to_string(DB::AchPark().D().maxWoodScore));
  const Band band = BandOf(score);
  // The band includes its upper end, hence the + 1.
  LanguageExtend::SetLBy(*descTex, MMath::Random(band.low, band.high + 1));
  isDelay ? OpenAfterDelay() : Open();
}

// Static, so that GamePlay can book a game whose dialog could not be made. Each call pays again,
// so it must run once per game.
int SettlementWoodBlockDialog::Book(int finalScore) {
  // `best` refers to the record itself, which is therefore up to date before Set_ is called. An
  // equal score changes nothing.
  if (int& best = DB::AchPark().D().maxWoodScore; finalScore > best) {
    best = finalScore;
    DB::AchPark().Set_("maxWoodScore", best);
  }
  // Whole tens only: a score of 1234 pays 123, and one below 10 pays nothing.
  const int gold = GoldFor(finalScore);
  Global::pProp().Modify(PropID::Money, gold, false, false);
  Global::pParkMgr().BookFinishedGame(AmusementParkType::WoodBlock, 0, finalScore);
  return gold;
}

void SettlementWoodBlockDialog::ClickReceive(MButton& btn) {
  btn.SetInteractable(false);
  AudioMgr::I().PlaySound("getRew");
  // The gold was booked in Show, so no amount is passed here.
  Global::pProp().ModifyShow(PropID::Money);
  Leave();
}

void SettlementWoodBlockDialog::ClickAd(MButton& btn) {
  const auto payAgain = [this] {
    AudioMgr::I().PlaySound("getRew");
    // For a score of 1234 this brings the total to 246.
    Global::pProp().Modify(PropID::Money, money, true, false);
    Leave();
  };
  OfferVideo(REWARD_PLACE::AdMiniGameBoxDouble, {btn}, {this, payAgain});
}

void SettlementWoodBlockDialog::Leave() {
  // The order is advert, closing, then the park, each step started by the callback of the one
  // before.
  const auto toPark = [this](const std::string&) {
    Close({this, [] { Global::pParkMgr().GoAmusementParkScene(); }});
  };
  Global::ShowInterstitial({this, toPark}, INTER_PLACE::AdInterstitial);
}

}  // namespace twinpath::GameWoodBlock

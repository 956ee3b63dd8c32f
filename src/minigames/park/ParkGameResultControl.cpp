/*
 * Books a finished game as soon as the result is shown, then waits for one of two buttons. The
 * plain one leaves through an interstitial, and the other pays the score once more after a video.
 * `Init` must run first, since it stores the score and the callback.
 */
#include "minigames/park/ParkGameResultControl.h"

#include <fmt/core.h>

#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/VideoOffer.h"
#include "framework/registry/Global.h"
#include "linkgame/props/PropMng.h"
#include "minigames/park/AmusementParkMgr.h"
#include "playerdata/ads/AdManagerProxy.h"

namespace twinpath {

void ParkGameResultControl::Bind(Fields& fields) {
  fields.Required("textui", textui);
  BindClick(fields, "ClickResult", this, &ParkGameResultControl::ClickResult);
  BindClick(fields, "ClickAdv", this, &ParkGameResultControl::ClickAdv);
}

void ParkGameResultControl::OnCreate() {
  pDialog = GetNode().Get<DialogShow>();
  AudioMgr::I().StopMusic();
  AdManagerProxy::I().bannerHide();
}

void ParkGameResultControl::Init(int score, AmusementParkType type, Callback<> callback) {
  AudioMgr::I().PlaySound("win");
  _score = score;
  _callback = std::move(callback);
  textui->SetText(fmt::format("+{}", score));
  // Booked here and not on a click, so the money and the spent ticket count even if no button is
  // pressed.
  Book(score, type);
}

void ParkGameResultControl::Book(int score, AmusementParkType type) {
  Global::pProp().Modify(PropID::Money, score, false, false);
  // The score is reported as gold, and the score figure itself is 0.
  Global::pParkMgr().BookFinishedGame(type, score, 0);
}

void ParkGameResultControl::ClickResult(MButton&) {
  AudioMgr::I().PlaySound("getRew");
  Global::pProp().ModifyShow(PropID::Money);
  Global::ShowInterstitial({this, &ParkGameResultControl::Leave}, INTER_PLACE::AdInterstitial);
}

void ParkGameResultControl::ClickAdv(MButton& button) {
  const auto payAgain = [this] {
    AudioMgr::I().PlaySound("getRew");
    // Comes on top of the first payment: a score of 30 brings 60 in all.
    Global::pProp().Modify(PropID::Money, _score, true, false);
    Leave();
  };
  OfferVideo(REWARD_PLACE::AdMiniGameBoxDouble, {button}, {this, payAgain});
}

}  // namespace twinpath

/*
 * Shows a card according to the game's ticket count and opens the game's scene, either directly or
 * after a video. The count is read when the card starts and kept for the clicks. Opening a game
 * spends no ticket; the music, the banner and the start report are left to a callback handed to
 * the scene change.
 */
#include "minigames/park/AmusementParkItem.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/RunScoped.h"
#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/dialogs/VideoOffer.h"
#include "framework/extend/MMath.h"
#include "framework/registry/Global.h"
#include "minigames/park/AmusementParkMgr.h"
#include "playerdata/analytics/SDKAnalytics.h"
#include "playerdata/records/DB.h"

namespace twinpath {
namespace {

void GameHasOpened(AmusementParkType type, int tickets) {
  AudioMgr::I().PlayMusic(type == AmusementParkType::WoodBlock || MMath::Random(2) == 0 ? "bgm2" : "bgm1");
  Global::ShowBanner();

  SDKAnalytics::I()
      .Track("SmallGame_Start")
      .Add("GameNum", tickets)
      .Add("GameType", GameTypeNumber(type))
      .Add("IsNew", Global::bFirstDay())
      .Send();
  SDKAnalytics::I().TimeEvent("SmallGame_End");
  // The increment changes the record in memory, and the same new value is passed on to `Set_`.
  DB::AchPark().Set_("sumNum", ++DB::AchPark().D().sumNum);
}

}  // namespace

void AmusementParkItem::Bind(Fields& fields) {
  fields.Optional("kType", kType);
  fields.Required("textCount", textCount);
  fields.Required("textHint", textHint);
  fields.Optional("maxScoreTex", maxScoreTex);
  fields.Required("btnAdv", btnAdv);
  fields.Required("btnStart", btnStart);
  fields.Required("tfCount", tfCount);
  fields.Required("tfDownBar", tfDownBar);
  BindClick(fields, "ClickBtnGo", this, &AmusementParkItem::ClickBtnGo);
  BindClick(fields, "ClickBtnAdv", this, &AmusementParkItem::ClickBtnAdv);
  BindClick(fields, "ClickBtnHelp", this, &AmusementParkItem::ClickBtnHelp);
}

void AmusementParkItem::OnStart() {
  if (kType == AmusementParkType::WoodBlock) {
    maxScoreTex->SetText(std::to_string(DB::AchPark().D().maxWoodScore));
  }
  // The count picks the look: above 0 the start button, at 0 the video button, and below 0 the
  // hint instead of the bar. The text stops at 0, so -1 does not show.
  _nCount = Global::pParkMgr().GetTicketsCount(kType);
  tfDownBar->SetActive(_nCount >= 0);
  textHint->GetNode().SetActive(_nCount < 0);
  btnAdv->GetNode().SetActive(_nCount == 0);
  btnStart->GetNode().SetActive(_nCount > 0);
  textCount->SetText(fmt::format("{}/{}", std::max(0, _nCount), DBStruct::AmusementPark::kFirstTickets));
}

void AmusementParkItem::ClickBtnGo(MButton& button) {
  if (_nCount <= 0) return;
  GoParkGame_(button);
}

void AmusementParkItem::ClickBtnAdv(MButton& button) {
  OfferVideo(REWARD_PLACE::AdMiniGame, {button}, {this, [this, pressed = Ref<MButton>(button)] {
                                                    // The callback runs later, so the button is tested
                                                    // again; if it is gone, no game is opened.
                                                    if (pressed) GoParkGame_(*pressed);
                                                  }});
}

void AmusementParkItem::GoParkGame_(MButton& pressed) {
  // The scene's name is built from the enum member, so `Klotski` opens "GameKlotskiScene" and
  // renaming a member breaks the way there. The callback takes copies instead of `this`, since the
  // card belongs to the scene being left.
  SceneMgr::LoadSceneFrom(pressed, fmt::format("Game{}Scene", NameOf(kType)), {},
                          {WholeRun(), [type = kType, tickets = _nCount] { GameHasOpened(type, tickets); }});
}

}  // namespace twinpath

#include "linkgame/results/PauseDialog.h"

#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/registry/Global.h"
#include "linkgame/challenge/ChallengeMgr.h"
#include "linkgame/levels/RecordLevelMgr.h"
#include "linkgame/results/LevelReport.h"
#include "linkgame/scene/GameMain.h"
#include "playerdata/ads/AdManagerProxy.h"
#include "playerdata/records/Storage.h"

namespace twinpath {
namespace {

/// Levels passed.
constexpr int kThemesFrom = 5;

}  // namespace

void PauseDialog::Bind(Fields& fields) {
  LevelDialog::Bind(fields);
  fields.Required("tfBtnContinue", tfBtnContinue);
  fields.Required("tfBtnRestart", tfBtnRestart);
  fields.Required("closeBtn", closeBtn);
  fields.Required("themeBtnImage", themeBtnImage);
  fields.Required("btnSprite", btnSprite);
  BindClick(fields, "ClickBtnContinue", this, &PauseDialog::ClickBtnContinue);
  BindClick(fields, "ClickClose", this, &PauseDialog::ClickClose);
  BindClick(fields, "ClickBtnRestart", this, &PauseDialog::ClickBtnRestart);
  BindClick(fields, "ClickBtnHome", this, &PauseDialog::ClickBtnHome);
  BindClick(fields, "ClickTemen", this, &PauseDialog::ClickTemen);
}

void PauseDialog::OnCreate() {
  LevelDialog::OnCreate();
  const bool inHell = Global::isChallengeLv() && Global::pChallenge().IsHellMode();
  isHideTheme = Storage::MaxLevel() < kThemesFrom || inHell;
  themeBtnImage->SetSprite(btnSprite.at(isHideTheme ? 1 : 0));

  // The level can still be won after the pause button was pressed, as its last pair plays out. The win
  // dialog announces itself with this event, and takes this one's place.
  DispatcherMgr::Once(Events::kAnimationHintPause, this, [this] { Close(); });
}

void PauseDialog::Show() {
  HoldLevel();
  Open();
}

void PauseDialog::OnUpdate(float seconds) {
  LevelDialog::OnUpdate(seconds);
  if (BackPressed() && isCanEsc) closeBtn->ClickSelf();
}

void PauseDialog::Close_(MButton& pressed, Callback<> callback) {
  closeBtn->SetInteractable(false);
  const auto resume = [this, callback] {
    if (IsClosing()) return;
    DispatcherMgr::Emit(Events::kPauseGame, false);
    AudioMgr::I().ResumeMusic();
    Close(callback);
  };
  AfterInterstitial(pressed, INTER_PLACE::Set, {this, resume});
}

void PauseDialog::ClickBtnRestart(MButton& button) {
  SettleUnwonLevel();
  Close_(button, {Global::pMain().Get(), &GameScene::GameMain::ResetLevel});
}

void PauseDialog::ClickBtnHome(MButton& button) {
  SettleUnwonLevel();
  const auto goHome = [] {
    SceneMgr::LoadScene("MainScene");
    LevelReport::BeginOutcome("Level_Quit").Send();
  };
  Close_(button, {this, goHome});
  Global::pRecordMgr().SaveData();
}

void PauseDialog::ClickTemen() {
  if (isHideTheme) return;
}

}  // namespace twinpath

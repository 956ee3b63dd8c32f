/*
 * Pauses a level and leads back to it, to a restart, to the main screen or to the theme dialog.
 * The first three go through Close_, which waits for the interstitial, lifts the pause, closes and
 * then runs the chosen action. The theme dialog opens on top instead, and this one stays open
 * beneath it.
 */
#include "linkgame/results/PauseDialog.h"

#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/registry/Global.h"
#include "linkgame/challenge/ChallengeMgr.h"
#include "linkgame/levels/RecordLevelMgr.h"
#include "linkgame/results/LevelReport.h"
#include "linkgame/scene/GameMain.h"
#include "mainscreen/customisation/ThemeAndBgDialog.h"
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
  // A MaxLevel of 4 turns the theme button off and 5 turns it on, except in a challenge in hell
  // mode.
  isHideTheme = Storage::MaxLevel() < kThemesFrom || inHell;
  // Needs both sprites in the layout: at() throws on a missing index.
  themeBtnImage->SetSprite(btnSprite.at(isHideTheme ? 1 : 0));
}

void PauseDialog::Show() {
  HoldLevel();
  Open();
}

void PauseDialog::OnUpdate(float) {
  // The back key clicks the close button, so it takes the same path as a press; isCanEsc holds it
  // off while the theme dialog is on top.
  if (BackPressed() && isCanEsc) closeBtn->ClickSelf();
}

void PauseDialog::Close_(MButton& pressed, Callback<> callback) {
  closeBtn->SetInteractable(false);
  const auto resume = [this, callback] {
    DispatcherMgr::Emit(Events::kPauseGame, false);
    AudioMgr::I().ResumeMusic();
    Close(callback);
  };
  AfterInterstitial(pressed, INTER_PLACE::Set, {this, resume});
}

void PauseDialog::ClickBtnRestart(MButton& button) {
  // Settled at the press, before the interstitial is asked for and before ResetLevel runs.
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
  // Stands outside goHome, so the save does not wait for the interstitial to end.
  Global::pRecordMgr().SaveData();
}

void PauseDialog::ClickTemen() {
  // The button can still be pressed when it looks disabled, so the press is dropped here.
  if (isHideTheme) return;
  auto* themes = SceneMgr::AddNode<ThemeAndBg::ThemeAndBgDialog>("Prefab/ThemeAndBgDialog");
  if (!themes) return;
  // Set only once the dialog exists; otherwise nothing would call comeBack to give the back key
  // its use again.
  isCanEsc = false;
  AdManagerProxy::I().bannerHide();
  const auto comeBack = [this] {
    isCanEsc = true;
    Global::ShowBanner();
  };
  themes->Show(false, {this, comeBack});
}

}  // namespace twinpath

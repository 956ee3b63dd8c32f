/*
 * Runs the home screen: its buttons, marks, challenge countdown and the greeting after a launch.
 * SetUp refreshes everything from the managers and the count of levels passed, then starts either
 * a tutorial or the greeting. The click handlers open dialogs or load scenes; several dialogs get
 * a callback that refreshes the matching mark once they are done. The countdown restarts itself at
 * its end and when the app returns from the background.
 */
#include "mainscreen/home/MainScene.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/input/Input.h"
#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/localisation/LanguageExtend.h"
#include "framework/registry/Global.h"
#include "framework/tweens/TweenMgr.h"
#include "linkgame/challenge/ChallengeMgr.h"
#include "linkgame/challenge/ChallengeScene.h"
#include "linkgame/levels/LevelMgr.h"
#include "linkgame/tutorials/TutorialsControl.h"
#include "mainscreen/customisation/BgMgr.h"
#include "mainscreen/customisation/BgTipDialog.h"
#include "mainscreen/customisation/ThemeAndBgDialog.h"
#include "mainscreen/rewards/Attention.h"
#include "mainscreen/rewards/freegold/FreeGoldDialog.h"
#include "mainscreen/rewards/freegold/FreeGoldMgr.h"
#include "mainscreen/rewards/signin/SignInDialog.h"
#include "mainscreen/rewards/signin/SignInMgr.h"
#include "mainscreen/rewards/tasks/TaskDialog.h"
#include "mainscreen/rewards/tasks/TaskMgr.h"
#include "mainscreen/rewards/wheel/TurntableDialog.h"
#include "mainscreen/rewards/wheel/TurntableMgr.h"
#include "mainscreen/starmap/StarMapMgr.h"
#include "mainscreen/store/StoreDialog.h"
#include "mainscreen/store/StoresMgr.h"
#include "playerdata/ads/AdManagerProxy.h"
#include "playerdata/ads/NativeUtils.h"
#include "playerdata/cloud/DBMgr.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/Limits.h"
#include "playerdata/records/Milestones.h"
#include "playerdata/records/Storage.h"

namespace twinpath {
namespace {

// How many levels must be passed for each button to show.
constexpr int kBottomBarFrom = 5;
constexpr int kChallengeButtonFrom = 8;
constexpr int kWheelFrom = 10;
constexpr int kFreeGoldFrom = 15;

void TellLockedUntil(int level) { Global::CreateTipDialog(LanguageExtend::Localise("Language106", level)); }

// 3725 seconds give "01:02:05". Hours do not wrap into days: 90000 gives "25:00:00".
std::string CountdownText(int seconds) {
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

/// Opens the dialog, unless its layout is missing.
template <class Dialog, class... Arguments>
void ShowDialog(Arguments&&... arguments) {
  if (Dialog* dialog = SceneMgr::AddNode<Dialog>(Dialog::kLayout)) {
    dialog->Show(std::forward<Arguments>(arguments)...);
  }
}

// A null gift means that none is due. The gift is saved before the dialog opens, so the player
// keeps it whatever the answer, and even if the layout is missing.
void GiveBackground(const Row<cfbt_Background>& gift) {
  if (!gift) return;
  Global::pBg().Save(gift->id);
  ShowDialog<ThemeAndBg::BgTipDialog>(gift->id);
}

/// Opens the sign-in if its gift is due. `next` runs when the player is through with it, or else at once.
void OfferSignIn(const Callback<>& next) {
  // Each way out without a dialog must still run `next`, or the festival gift waiting behind the
  // sign-in would be lost.
  if (!Global::pSignIn().isFirstEnter || !Global::pSignIn().Judge()) return next();
  SignInDialog* dialog = SceneMgr::AddNode<SignInDialog>(SignInDialog::kLayout);
  if (!dialog) return next();
  dialog->receivedCallBack = next;
  dialog->Show(next);
}

}  // namespace

void MainScene::Bind(Fields& fields) {
  fields.Required("luckTip", luckTip);
  fields.Required("goldTip", goldTip);
  fields.Required("taskTip", taskTip);
  fields.Required("challengeTip", challengeTip);
  fields.Required("bgTip", bgTip);
  fields.Required("challengeIcon", challengeIcon);
  fields.Required("hellChallengeIcon", hellChallengeIcon);
  fields.Required("luckAnim", luckAnim);
  fields.Required("mask", mask);
  fields.Required("lvTex", lvTex);
  fields.Required("chTimeTex", chTimeTex);
  fields.Required("starNameTex", starNameTex);
  fields.Required("pTutorialsCtrl", pTutorialsCtrl);

  BindClick(fields, "ClickLv", this, &MainScene::ClickLv);
  BindClick(fields, "ClickStarMap", this, &MainScene::ClickStarMap);
  BindClick(fields, "ClickChallenge", this, &MainScene::ClickChallenge);
  BindClick(fields, "ClickAmusementPark", this, &MainScene::ClickAmusementPark);
  BindClick(fields, "ClickStores", this, &MainScene::ClickStores);
  BindClick(fields, "ClickTask", this, &MainScene::ClickTask);
  BindClick(fields, "ClickThemeAndBg", this, &MainScene::ClickThemeAndBg);
  BindClick(fields, "ClickFreeGold", this, &MainScene::ClickFreeGold);
  BindClick(fields, "ClickLuck", this, &MainScene::ClickLuck);
  BindClick(fields, "ClickExeAd", this, &MainScene::ClickExeAd);
  BindClick(fields, "ClickHelp", this, &MainScene::ClickHelp);
  BindClick(fields, "ClickSet", this, &MainScene::ClickSet);
  BindClick(fields, "ClickLogin", this, &MainScene::ClickLogin);
  BindClick(fields, "ClickSelectedCh", this, &MainScene::ClickSelectedCh);
}

void MainScene::OnCreate() {
  DispatcherMgr::On(Events::kRefreshStoreCallBack, this, &MainScene::_showExeAdBtn);
  // The whole set-up runs again at this event, so its steps must bear repeating: the countdown
  // kills its old tween, and the cleared flags hold back a second greeting.
  DispatcherMgr::On(Events::kUpdateUserData, this, &MainScene::SetUp);
  LanguageExtend::SetLEvent(*lvTex, {this, &MainScene::ShowProgress});
}

void MainScene::OnUpdate(float) {
  // With a dialog open, a wait or a scene change under way, the back key must not quit the game.
  const bool isInFront =
      SceneMgr::showingDialogs().empty() && !SceneMgr::pWaiting() && !SceneMgr::IsSwitching();
  if (App().GetInput().BackPressed() && isInFront) NativeUtils::ins().exit();
}

void MainScene::OnAppPause(bool paused) {
  // The countdown stood still in the background, but the clock did not.
  if (!paused && chTw.IsActive()) StartCountdown();
}

// The mask is up while the parts are refreshed and comes down before the greeting. The order at
// the end matters: the tutorial must have had its chance to start before IsPlay is asked.
void MainScene::SetUp() {
  AdManagerProxy::I().bannerHide();
  mask->SetActive(true);
  AudioMgr::I().StopMusic();
  Global::pLevel().SetnCurLv(Storage::MaxLevel());

  ShowProgress();
  ShowWheel();
  ShowFreeGold();
  ShowTaskMark();
  ShowBackgroundMark();
  ShowChallengeMarks();
  StartCountdown();
  ShowButtons();

  pTutorialsCtrl->SetKey(SceneMgr::GetData(), true).Play();
  mask->SetActive(false);
  // While a tutorial plays, the greeting is skipped and its flags stay set, so the sign-in and the
  // gift can still come at a later set-up.
  if (!pTutorialsCtrl->IsPlay()) PlayIntro();
  DB::User().D().UpdateGameTotalTime();
}

void MainScene::ShowProgress() {
  // The label shows the level to play next: 12 passed levels show 13, while SetnCurLv gets the 12
  // itself.
  LanguageExtend::SetLBy(*lvTex, Storage::MaxLevel() + 1);
  const std::string star = Global::pStarMapMgr().GetCurStarName();
  starNameTex->SetText(LanguageExtend::Localise(star));
  // Without a star name the whole parent goes, not just the text.
  starNameTex->GetNode().Parent()->SetActive(!star.empty());
}

// The button needs both a spin and enough levels: with 3 spins and 9 passed levels it stays
// hidden, at 10 it shows. The mark and the animation follow the spins alone. It runs again after
// the wheel's dialog, when the last spin may be gone.
void MainScene::ShowWheel() {
  const bool canSpin = Global::pTurntable().GetNum() > 0;
  GetNode().Child("LeftCenter/LuckBtn").SetActive(canSpin && Storage::MaxLevel() >= kWheelFrom);
  luckTip->SetActive(canSpin);
  CallForAttention(*luckAnim, canSpin);
}

// As with the wheel, the button needs the gold and 15 passed levels, while the mark follows the
// gold alone.
void MainScene::ShowFreeGold() {
  const bool hasGold = Global::pFreeGold().IsClick();
  GetNode().Child("RightCenter/FreeGoldBtn").SetActive(hasGold && Storage::MaxLevel() >= kFreeGoldFrom);
  goldTip->SetActive(hasGold);
}

void MainScene::ShowTaskMark() { taskTip->SetActive(Global::pTask().IsCanReceive()); }

void MainScene::ShowBackgroundMark() { bgTip->SetActive(Global::pBg().Tip()); }

void MainScene::ShowChallengeMarks() {
  const Challenge::ChallengeMgr& challenge = Global::pChallenge();
  // The two icons exclude each other, so both are set on each call.
  challengeIcon->SetActive(!challenge.IsHellMode());
  hellChallengeIcon->SetActive(challenge.IsHellMode());
  challengeTip->SetActive(!challenge.IsReceived());
}

// Counts down to the challenge's refresh time and then starts over. The clamp turns a time already
// past into 0 and caps a distant one at kLargestCount. The length is taken from the clock at each
// start, so a restart corrects any drift.
void MainScene::StartCountdown() {
  const Challenge::ChallengeMgr& challenge = Global::pChallenge();
  // To the end itself, which need not fall on a whole second of the clock.
  const auto seconds = static_cast<float>(
      std::clamp<double>(challenge.RefreshTime().SecondsSince(DateTime::Now()), 0, Limits::kLargestCount));
  // A second begun shows as a whole one, as `GetTimeRemaining` counts it: 0 only at the end. Between two
  // seconds the screen waits.
  const auto show = [this](int left) { chTimeTex->SetText(CountdownText(left)); };
  // Shows the right time at once, without waiting for the tween's first step.
  show(challenge.GetTimeRemaining());
  // Without this, a restart would leave two tweens writing to the same text.
  chTw.Kill();
  // Start value and duration are the same number, so the count falls by one a second: 90 reaches 0
  // after 90 seconds.
  chTw = Tweens::Count(this, seconds, 0, seconds, show).OnComplete(this, [this] {
    // The screen's frames may have run ahead of the clock; a period is renewed only once it has ended.
    if (Global::pChallenge().GetTimeRemaining() == 0) {
      Global::pChallenge().Reset();
      ShowChallengeMarks();
    }
    // Needed in both cases: after a reset it counts the new period, otherwise the remainder of the
    // old one.
    StartCountdown();
  });
}

// With 8 passed levels both the bottom bar and the challenge button show; with 7 only the bar
// does. NoClick works the other way round and shows while the park is still locked.
void MainScene::ShowButtons() {
  const int passed = Storage::MaxLevel();
  Node& screen = GetNode();
  screen.Child("BottomBg").SetActive(passed >= kBottomBarFrom);
  screen.Child("LeftCenter/ChallengeBtn").SetActive(passed >= kChallengeButtonFrom);
  screen.Child("BottomBg/ParkBtn/Icon/NoClick").SetActive(passed < kParkFrom);
  _showExeAdBtn();
}

// Also runs on the store's refresh event, so the button follows the offer without a full set-up.
void MainScene::_showExeAdBtn() { GetNode().Child("ExeAdBtn").SetActive(Global::pStores().IsExeAdOffered()); }

// A player who has passed no level is not greeted, yet the flags are cleared all the same, so
// passing the first level and coming back brings no late greeting.
void MainScene::PlayIntro() {
  if (Storage::MaxLevel() > 0) {
    // The festival's gift is chosen now: it is due only until the flags are cleared.
    OfferSignIn({this, [gift = Global::pBg().IsSettlementTip()] { GiveBackground(gift); }});
  }
  // Cleared last, since both the sign-in check and the choice of the gift read these flags.
  Global::pBg().isFirstEnter = false;
  Global::pSignIn().isFirstEnter = false;
}

void MainScene::ClickLv(MButton& button) {
  // Set before the load, as in ThemeAndBgDialog::Jump, so that the scene starts with the flag for
  // an ordinary level.
  Global::SetIsChallengeLv(false);
  Global::pLevel().SetnCurLv(Storage::MaxLevel());
  SceneMgr::LoadSceneFrom(button, "GameScene", "MainScene");
}

void MainScene::ClickStarMap(MButton& button) { SceneMgr::LoadSceneFrom(button, "StarMapScene"); }

void MainScene::ClickChallenge(MButton& button) {
  // Dialog() is asked only once enough levels are passed. If it returns false, the player gets the
  // same message as for too few levels.
  if (Storage::MaxLevel() < kChallengeFrom || !Global::pChallenge().Dialog())
    return TellLockedUntil(kChallengeFrom);
  button.SetInteractable(false);
  Challenge::ChallengeScene::Open("Icon");
}

void MainScene::ClickAmusementPark(MButton& button) {
  if (Storage::MaxLevel() < kParkFrom) return TellLockedUntil(kParkFrom);
  SceneMgr::LoadSceneFrom(button, "AmusementParkScene");
}

void MainScene::ClickStores() { StoreDialog::Create("Icon"); }

void MainScene::ClickTask() {
  // The mark is worked out again after the dialog, as rewards may have been collected there.
  ShowDialog<ExternalTask::TaskDialog>(Callback<>{this, &MainScene::ShowTaskMark});
}

void MainScene::ClickThemeAndBg() {
  // Runs after the dialog has closed, not on the click, so the mark stays if the dialog cannot be
  // opened. The stored tip is cleared first because ShowBackgroundMark reads it.
  const auto clearMark = [this] {
    Global::pBg().SetTip(false);
    ShowBackgroundMark();
  };
  ShowDialog<ThemeAndBg::ThemeAndBgDialog>(/*canJump=*/true, Callback<>{this, clearMark});
}

void MainScene::ClickFreeGold() { ShowDialog<FreeGoldDialog>(Callback<>{this, &MainScene::ShowFreeGold}); }

void MainScene::ClickLuck() { ShowDialog<TurntableDialog>(Callback<>{this, &MainScene::ShowWheel}); }

void MainScene::ClickExeAd() { SceneMgr::AddNode("Prefab/RemoveAdvDialog"); }

void MainScene::ClickHelp() { SceneMgr::AddNode("Prefab/HelpDialog"); }

void MainScene::ClickSet() { SceneMgr::AddNode("Prefab/SettingDialog"); }

void MainScene::ClickLogin() {
  // Without Firebase the click does nothing.
  if (DBMgr::I().bCanUseFirebase) SceneMgr::AddNode("Prefab/UserDetailInfoDialog");
}

}  // namespace twinpath

/*
 * Takes a level from its start to a board at rest, and keeps the clocks in step with it. On entry
 * the bars slide in before the first deal, while the very first level and a restart deal at once.
 * Whenever the status becomes `Check`, the board is examined and the result is a win, a shuffle
 * after a short wait, or play. The pause, a covering dialog and the first tap are kept as separate
 * flags, so that lifting one hold does not undo another.
 */
#include "linkgame/scene/GameMain.h"

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/host/Host.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/animation/AnimatorControl.h"
#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/events/Events.h"
#include "framework/extend/MMath.h"
#include "framework/loading/LoadMgr.h"
#include "framework/registry/Global.h"
#include "framework/tweens/TweenMgr.h"
#include "linkgame/board/BoardSteps.h"
#include "linkgame/board/JudgeControl.h"
#include "linkgame/board/LinkFailControl.h"
#include "linkgame/board/SlotControl.h"
#include "linkgame/challenge/ChallengeMgr.h"
#include "linkgame/levels/LevelMgr.h"
#include "linkgame/levels/RecordLevelMgr.h"
#include "linkgame/props/MenuControl.h"
#include "linkgame/scene/ScoreStarProgress.h"
#include "linkgame/scene/TimeProgress.h"
#include "linkgame/tutorials/TutorialsControl.h"
#include "mainscreen/customisation/BgMgr.h"
#include "mainscreen/tables/Rows.h"
#include "playerdata/ads/AdManagerProxy.h"
#include "playerdata/analytics/SDKAnalytics.h"
#include "playerdata/analytics/SDKAttribution.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/Storage.h"

namespace twinpath::GameScene {
namespace {

// Also the wait before the first deal, so the board appears as the bars arrive.
constexpr float kSlideInSeconds = 0.6f;
constexpr float kSecondsBeforeShuffle = 0.5f;
constexpr float kBannerHeight = 100;
/// The narrowest tile that a finger takes, and the gap that a cell keeps round its tile (the cell's margin).
constexpr float kSmallestTile = 76;
constexpr float kTileGap = 2;
/// Eleven rows of the smallest tiles, and what it takes to fit them above a banner on a 9:16 screen.
constexpr float kTallestBoard = 11 * (kSmallestTile + kTileGap);
constexpr float kTightMenuScale = 0.93f;
constexpr float kTightPropsScale = 0.82f;
constexpr Insets kTightBoardMargins{.left = 40, .top = 196, .right = 40, .bottom = 126};

/// The first two levels give all the time in the world.
bool HasClock() { return !Global::pLevel().IsNormalLevel(0) && !Global::pLevel().IsNormalLevel(1); }

bool AreBannersOn() { return App().GetHost().Info().settings["bannerAds"] == Json(true); }

void HideBanner() { AdManagerProxy::I().bannerHide(); }

// Attribution hears nothing of challenge levels and counts from 1, while the analytics event takes
// the index as it is, from 0.
void ReportLevelStart(int index) {
  if (!Global::isChallengeLv()) SDKAttribution::I().LevelStart(index + 1);
  SDKAnalytics& analytics = SDKAnalytics::I();
  analytics.TimeEvent("Level_Quit");
  analytics.TimeEvent("Level_Victory");
  analytics.Track("Level_Start")
      .RecordLevel(index)
      .RecordLevelType()
      .Add("LevelIn", SceneMgr::sEnterIn())
      .Add("IsNew", Global::bFirstDay())
      .Send();
}

}  // namespace

void GameMain::Bind(Fields& fields) {
  fields.Required("bgImage", bgImage);
  fields.Required("imgBanner", imgBanner);
  fields.Required("tfPlayArea", tfPlayArea);
  fields.Required("pTimer", pTimer);
  fields.Required("pScore", pScore);
  fields.Required("pSlotCtrl", pSlotCtrl);
  fields.Required("pJudgeCtrl", pJudgeCtrl);
  fields.Required("pMenuCtrl", pMenuCtrl);
  fields.Required("pTutorialsCtrl", pTutorialsCtrl);
  fields.Required("tfLayerButton", tfLayerButton);
  fields.Required("tfGold", tfGold);
  fields.Required("pAniBoomCtrl", pAniBoomCtrl);
}

void GameMain::OnCreate() {
  Global::SetMain(this);
  DispatcherMgr::On(Events::kOnBoomComplete, this, &GameMain::OnBoomComplete);
  DispatcherMgr::On(Events::kTutorialsEnd, this, &GameMain::OnTutorialsEnd);
  DispatcherMgr::On(Events::kReplaceBg, this, &GameMain::replaceBg_);
  DispatcherMgr::On(Events::kStoreDialogClose, this, [] { Global::ShowBanner(); });
  DispatcherMgr::On(Events::kRefreshStoreCallBack, this, [] { HideBanner(); });
  DispatcherMgr::On(Events::kSetBannerStatus, this, &GameMain::SetBannerStatus);
  DispatcherMgr::On(Events::kPauseGame, this, &GameMain::PauseGame);

  // Where no banner will ever come, the layout's slim strip leaves the room to the board.
  if (AreBannersOn()) MakeRoomForBanner();
}

void GameMain::MakeRoomForBanner() {
  tfPlayArea->SetMargins({.bottom = kBannerHeight});
  imgBanner->GetNode().SetSizeDelta({0, kBannerHeight});
  Node& board = pSlotCtrl->GetNode();
  // Eleven rows of 76 + 2 make 858. The board is measured after the play area has given up the
  // banner's strip, and one at least that high keeps the normal layout.
  if (board.Size().y >= kTallestBoard) return;
  // On a short screen the bars give way, so that the tiles stay large enough for a finger.
  tfPlayArea->Child("LayerMenu").SetScale(kTightMenuScale);
  tfPlayArea->Child("LayerProp").SetScale(kTightPropsScale);
  board.SetMargins(kTightBoardMargins);
}

void GameMain::OnStart() {
  // The first level has no menu, so there are no bars to bring in, and it is dealt without the
  // delay.
  if (Global::pLevel().IsNormalLevel(0)) return InitLevel();

  Global::pRecordMgr().isCanSave = false;
  Global::pRecordMgr().LoadStart();
  InitOne_();
  Global::pLevel().InitLevelData();
  InitMenu_();
  pScore->Init();
  SlideBarsIn();
  ScheduleBoardStep(kSlideInSeconds, {this, &GameMain::DealFirstBoard});
  replaceBg_(Global::pBg().SelectedId());
}

void GameMain::SlideBarsIn() {
  // Each bar's offset is its own height, with opposite signs because the two come from opposite
  // sides.
  for (const auto& [name, side] : {std::pair{"LayerMenu", 1.f}, std::pair{"LayerProp", -1.f}}) {
    Node& bar = tfPlayArea->Child(name);
    TweenMgr::MoveByOff(bar, bar.LocalPosition(), {0, side * bar.Size().y}, kSlideInSeconds);
  }
}

// The status and the clock both ask the record manager for what was saved, so `LoadEnd` comes
// after them.
void GameMain::DealFirstBoard() {
  pSlotCtrl->Init();
  InitStatus_();
  InitTime_(false);
  Global::pRecordMgr().LoadEnd();
}

void GameMain::OnDisable() { HideBanner(); }

void GameMain::OnAppPause(bool paused) {
  if (paused && kGameStatus != GameStatus::None) Global::pRecordMgr().SaveData();
}

void GameMain::SetGameStatus(GameStatus status) {
  // A late check must not reopen a won level. Other states may still replace `Win`, as `NextLayer`
  // does with `Waiting`.
  if (status == GameStatus::Check && kGameStatus == GameStatus::Win) return;
  kGameStatus = status;
  pSlotCtrl->GetNode().Get<CanvasGroup>().interactable = IsPlaying();
  // This comes last because `CheckBoard` may call back into this method with `Playing`; anything
  // set after it would overwrite the newer state.
  if (status == GameStatus::Check) CheckBoard();
}

bool GameMain::IsInFront() const {
  return SceneMgr::showingDialogs().empty() && !SceneMgr::IsSwitching() && !GetNode().IsDoomed();
}

void GameMain::CheckBoard() {
  // The win is ruled out first, since a board without tiles has no pair to hint at either and
  // would be sent to a shuffle.
  if (pSlotCtrl->CheckWin()) return;
  if (!pSlotCtrl->CheckSlotHint()) {
    // The status stays `Check` during the wait, so the board takes no input.
    return ScheduleBoardStep(kSecondsBeforeShuffle, {pJudgeCtrl.Get(), &JudgeControl::RefreshSlot});
  }
  SetGameStatus(GameStatus::Playing);
  if (Global::pLevel().isCountdownLv()) ResumeClock();
}

void GameMain::InitOne_() {
  Global::ShowBanner();
  AudioMgr::I().PlayMusic(MMath::Random(2) == 0 ? "bgm1" : "bgm2");
  if (Global::isChallengeLv()) {
    // Challenges share a tutorial key by their type, while other levels have one by number,
    // counted from 1: index 4 gives "level5".
    pTutorialsCtrl->SetKey(fmt::format("challenge{}", Global::pChallenge().cfg->type), true);
  } else {
    pTutorialsCtrl->SetKey(fmt::format("level{}", Global::pLevel().nCurLv() + 1), false);
  }
  Global::pLevel().SetRootLevelData();
  DB::User().D().UpdateGameTotalTime();
}

void GameMain::InitLevel() {
  Global::pRecordMgr().LoadEnd();
  InitOne_();
  ResetLevel();
}

// Clears what the last attempt left behind before dealing. `covered_` is left alone because it
// follows the dialogs and not the level, and with `clocksStarted_` cleared the clocks wait for a
// new first tap.
void GameMain::ResetLevel() {
  bPlayTimer = false;
  clocksStarted_ = false;
  paused_ = false;
  // A time-out or a burnt fuse from the last attempt would otherwise count against the new one.
  due_ = {};
  pTutorialsCtrl->Interrupt();
  Global::pLevel().nCurLayer = 0;
  Global::pRecordMgr().StartAfresh();
  pSlotCtrl->pLinkFailCtrl->HideLinkLine();
  NextLayer(false);
  pScore->Init();
  InitTime_(false);
}

void GameMain::NextLayer(bool playTimer) {
  // Anything but `Playing` locks the board, so no tap reaches it while its tiles are replaced.
  SetGameStatus(GameStatus::Waiting);
  if (playTimer) {
    ResumeClock();
    // The deal clears away the stars that are still on their way to the bar.
    pScore->UpdateScore();
  }
  Global::pLevel().InitLevelData();
  InitMenu_();
  pSlotCtrl->Init();
  InitStatus_();
}

void GameMain::InitMenu_() {
  const bool hasMenu = !Global::pLevel().IsNormalLevel(0);
  SetButtonShow(hasMenu);
  if (hasMenu) pMenuCtrl->Init();
}

void GameMain::SetButtonShow(bool show) {
  // The second level has the menu but no clock, so the timer needs a test of its own.
  pTimer->GetNode().SetActive(show && HasClock());
  pMenuCtrl->GetNode().SetActive(show);
  tfLayerButton->SetActive(show);
}

void GameMain::InitStatus_() {
  LevelMgr& levels = Global::pLevel();
  levels.timeLevelStart = DateTime::Now().AddSeconds(Global::pRecordMgr().GetGameStartSeconds());
  DispatcherMgr::Emit(Events::kAnimationHintReset);

  const int index = levels.nCurLv();
  ReportLevelStart(index);
  if (Global::isChallengeLv()) {
    // The mark moves on when its level starts, not when it is won. With the mark at 5, starting
    // level 5 stores 6 and starting level 3 changes nothing. Later layers come through here too,
    // but no longer match, so it rises once.
    if (index == Storage::NewChallengeLevel()) Storage::SetNewChallengeLevel(index + 1);
  } else if (index == Storage::NewLevel()) {
    Storage::SetNewLevel(index + 1);
  }
}

void GameMain::InitTime_(bool play) {
  if (HasClock()) InitTime(play, 0);
  // The bomb's clock is held on levels without a level clock too.
  if (!play) pSlotCtrl->PauseBoomTime();
}

void GameMain::InitTime(bool play, int seconds) {
  const LevelMgr& levels = Global::pLevel();
  // A countdown level ignores the caller's seconds and takes its own time.
  if (seconds == 0 || levels.isCountdownLv()) seconds = levels.pRootLv->time;
  const RecordData* resumed = Global::pRecordMgr().Resumed();
  clockResumed_ = resumed != nullptr;
  // The timer gets the full time and the time left. A 60-second level resumed at 25 passes 60 and
  // 25, a fresh one 60 and 60.
  pTimer->InitTime(seconds, resumed ? resumed->nTime : seconds, {this, &GameMain::OnTimeOutComplete});
  if (play) pTimer->Play();
}

void GameMain::PlayTimer() {
  // Later taps end here, until `bPlayTimer` is cleared again.
  if (std::exchange(bPlayTimer, true)) return;
  // This must be set before the event, which comes back to `PauseGame`: `ApplyClocks` would
  // otherwise find that no tap has been made and start nothing.
  clocksStarted_ = true;
  DispatcherMgr::Emit(Events::kPauseGame, false);
}

void GameMain::PauseGame(bool pause) {
  paused_ = pause;
  ApplyClocks();
}

void GameMain::HoldClocksWhileCovered() {
  const bool covered = SceneMgr::IsDialogOpen();
  // Comparing with the last known state touches the clocks when a cover comes or goes, not on each
  // call.
  if (std::exchange(covered_, covered) != covered) ApplyClocks();
}

void GameMain::ApplyClocks() {
  // Holding needs no condition, but starting needs a first tap and a level not yet won. If neither
  // branch applies, the clocks stay as they are.
  if (paused_ || covered_) {
    pTimer->Pause();
    pSlotCtrl->PauseBoomTime();
  } else if (kGameStatus != GameStatus::Win && clocksStarted_) {
    pTimer->Play();
    pSlotCtrl->PlayBoomTime();
  }
}

void GameMain::ResumeClock() {
  if (Global::pLevel().isCountdownLv()) {
    // The move was made in time, however long the board then took.
    due_.timeOut = false;
    // A resumed clock was built with only the seconds that were left, and would go back to those.
    clockResumed_ ? InitTime(false, 0) : pTimer->RecoveryTime();
  }
  // A refilled clock still obeys a pause, a dialog or the missing first tap. The bomb's clock is
  // not touched here.
  AreClocksHeld() ? pTimer->Pause() : pTimer->Play();
}

void GameMain::replaceBg_(int id) {
  // Hell mode keeps its background whatever the player has selected.
  if (Global::isChallengeLv() && Global::pChallenge().IsHellMode()) return;
  // If no picture is found for the id, the present background stays.
  if (const Sprite* picture = LoadMgr::LoadSprite(fmt::format("Backgrounds/Background_{}", id))) {
    bgImage->SetSprite(picture);
  }
}

void GameMain::SetBannerStatus(bool bannerHidden) { imgBanner->GetNode().SetActive(bannerHidden); }

}  // namespace twinpath::GameScene

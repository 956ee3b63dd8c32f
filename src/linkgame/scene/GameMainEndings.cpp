/*
 * Handles how a level of the link game ends: by a bomb, by the clock or by a win. Losses are noted
 * in due_ and acted on by OnUpdate, one at a time; a bomb first plays its blast and then comes
 * back as a due ending. Both kinds of loss lead to OfferRevive, while RebirthLevel and
 * PlayOnAfterRebirth put a level back into play. OnTutorialsEnd and PassFirstLevel take the player
 * from the tutorial level straight to the next one.
 */
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "framework/animation/AnimatorControl.h"
#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/events/Events.h"
#include "framework/registry/Global.h"
#include "framework/tweens/TweenMgr.h"
#include "linkgame/board/SlotControl.h"
#include "linkgame/levels/LevelMgr.h"
#include "linkgame/levels/RecordLevelMgr.h"
#include "linkgame/results/LostDialog.h"
#include "linkgame/results/ResurgenceDialog.h"
#include "linkgame/results/WinDialog.h"
#include "linkgame/scene/GameMain.h"
#include "linkgame/scene/TimeProgress.h"
#include "mainscreen/starmap/StarMapMgr.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/Storage.h"

namespace twinpath::GameScene {
namespace {

using GameResult::LostType;

constexpr float kSecondsAfterFirstLevel = 1;
constexpr int kStarsForFirstLevel = 3;

// A count of 2 is raised to 3, and 3 is what Set_ is given.
void CountRevive(auto& record) { record.Set_("resurgenceNum", ++record.D().resurgenceNum); }

}  // namespace

void GameMain::OnUpdate(float) {
  HoldClocksWhileCovered();
  // An ending that is due waits for the frame in which the board is in play and in front.
  if (due_.blasted || due_.bomb || due_.timeOut) App().WakeWithin(0);
  if (!IsPlaying() || !(due_.blasted || due_.bomb || due_.timeOut) || !IsInFront()) return;
  if (std::exchange(due_.blasted, false)) return OfferRevive(LostType::BoomBlasts);
  // The bomb leaves due_ before the test, so one that is no longer the board's current bomb is
  // dropped for good, and a time-out that is also due is handled in the same frame.
  const Ref<SlotItem> bomb = std::exchange(due_.bomb, nullptr);
  if (bomb && bomb == pSlotCtrl->pCurBoomSlot && !bomb->IsEmty() && !bomb->IsHaveBoom())
    return Explode(*bomb);
  if (std::exchange(due_.timeOut, false)) OfferRevive(LostType::TimeOut);
}

void GameMain::Explode(const SlotItem& slot) {
  DispatcherMgr::Emit(Events::kPauseGame, true);
  SetGameStatus(GameStatus::Pause);
  AudioMgr::I().PlaySound("explosion");
  pSlotCtrl->animatorShake->Play("blast");
  // Only the status goes back here, because OnUpdate acts on due_.blasted in play alone. The
  // kPauseGame sent above stays in force until PlayOnAfterRebirth takes it back.
  const auto onOver = [this](std::string_view) {
    SetGameStatus(GameStatus::Playing);
    due_.blasted = true;
  };
  pSlotCtrl->CreateEffect(pAniBoomCtrl->GetNode(), slot)
      .Get<AnimatorControl>()
      .SetEventFinishOnce({this, onOver});
}

void GameMain::OfferRevive(LostType type) {
  auto* dialog = SceneMgr::AddNode<GameResult::ResurgenceDialog>("Prefab/ResurgenceDialog");
  // Without the offer the level is lost as if it had been turned down.
  dialog ? dialog->Show(type) : GameResult::LostDialog::Lose(type);
}

void GameMain::RebirthLevel(LostType kType) {
  Global::isChallengeLv() ? CountRevive(DB::AchChallenge()) : CountRevive(DB::AchUser());
  if (kType == LostType::BoomBlasts) {
    pSlotCtrl->SetBoomCount(0);
  } else {
    // Half the level's full time: 120 seconds give 60. After a blast the clock is not set anew.
    InitTime(false, Global::pLevel().pRootLv->time / 2);
    clocksStarted_ = false;
    pSlotCtrl->RecoverBoomTime();
  }
  bPlayTimer = false;
  pSlotCtrl->PauseBoomTime();
  Global::pRecordMgr().SaveData();
}

void GameMain::PlayOnAfterRebirth(LostType kType) {
  // Sent before the pauses below, so that a clock its listeners set going is stopped again.
  DispatcherMgr::Emit(Events::kPauseGame, false);
  // The fuse, and a clock that is new, wait for the next tap.
  if (kType == LostType::TimeOut) pTimer->Pause();
  pSlotCtrl->PauseBoomTime();
  DispatcherMgr::Emit(Events::kAnimationHintReset);
}

void GameMain::NextLevel() {
  // A killed clock cannot run out while the win is being settled.
  pTimer->Kill();
  winSettlement_();
  SceneMgr::CloseWaiting();
}

void GameMain::winSettlement_() {
  auto* dialog = SceneMgr::AddNode<GameResult::WinDialog>("Prefab/WinDialog");
  dialog ? dialog->Show() : GameResult::WinDialog::PassWithout();
}

void GameMain::OnTutorialsEnd() {
  if (!Global::pLevel().IsNormalLevel(0)) return;
  if (Node* overlay = GetNode().FindChild("Tutorials1")) overlay->Destroy();
  TweenMgr::DelayCall(kSecondsAfterFirstLevel, {this, &GameMain::PassFirstLevel});
}

void GameMain::PassFirstLevel() {
  // Only a player without progress is given the level and its stars. With a maximum of 5, a replay
  // changes neither and just moves on to level 1.
  if (Storage::MaxLevel() == 0) {
    Storage::SetMaxLevel(1);
    Global::pStarMapMgr().SetStar(0, kStarsForFirstLevel);
  }
  Global::pLevel().SetnCurLv(1);
  InitLevel();
}

}  // namespace twinpath::GameScene

#include "minigames/common/MiniGameScene.h"

#include "engine/tween/Tweens.h"
#include "framework/dialogs/BackKey.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/events/Events.h"
#include "framework/registry/Global.h"
#include "minigames/park/AmusementParkMgr.h"
#include "minigames/park/ParkGameResultControl.h"
#include "playerdata/records/DB.h"

namespace twinpath {
namespace {

int Read(MiniGameTraits::Counter counter) { return DB::AchPark().D().*counter.field; }

void Write(MiniGameTraits::Counter counter, int value) {
  DB::AchPark().D().*counter.field = value;
  DB::AchPark().Set_(counter.name, value);
}

}  // namespace

void MiniGameScene::OnCreate() {
  DispatcherMgr::On(Events::kSetGameStatus, this, &MiniGameScene::SetGameStatus);
  closeBtn->onClick.Add(this, &MiniGameScene::AskToQuit);
}

void MiniGameScene::OnStart() { Write(traits_.gamesStarted, Read(traits_.gamesStarted) + 1); }

void MiniGameScene::OnUpdate(float) {
  if (BackKeyReaches(*closeBtn)) AskToQuit();
  HoldWhileCovered();
}

void MiniGameScene::HoldWhileCovered() {
  const bool isCovered = SceneMgr::IsDialogOpen();
  if (coveredStatus_) {
    if (!isCovered) Resume(*std::exchange(coveredStatus_, std::nullopt));
    return;
  }
  // The quit dialog holds the game itself, and the result dialog comes once nothing is left to hold.
  if (!isCovered || ended_ || !closeBtn->Interactable()) return;
  Tweens::PauseAllWithin(GetNode());
  coveredStatus_ = Hold();
}

void MiniGameScene::SetGameStatus(GameStatus status) {
  if (ended_) return;
  kGameStatus = status;
  OnGameStatus(status);
}

void MiniGameScene::AskToQuit() {
  QuitGameDialog* dialog = Global::pParkMgr().QuitGame(traits_.type);
  if (!dialog) return;
  Tweens::PauseAll();
  const GameStatus interrupted = Hold();

  const auto giveUp = [this, leave = dialog->func_callback_sure] {
    // The game stays frozen until its screen is gone, but a save that was waiting must go on.
    Tweens::PlayAllOutside(GetNode());
    leave();
  };
  dialog->func_callback_sure = {this, giveUp};
  dialog->func_callback_close = {this, [this, interrupted] { Resume(interrupted); }};
}

GameStatus MiniGameScene::Hold() {
  closeBtn->SetInteractable(false);
  const GameStatus interrupted = kGameStatus;
  SetGameStatus(GameStatus::Pause);
  return interrupted;
}

void MiniGameScene::Resume(GameStatus status) {
  closeBtn->SetInteractable(true);
  Tweens::PlayAll();
  SetGameStatus(status);
}

void MiniGameScene::GameFinish() {
  if (std::exchange(ended_, true)) return;
  kGameStatus = traits_.endStatus;
  closeBtn->SetInteractable(false);
  if (Score() > Read(traits_.bestScore)) Write(traits_.bestScore, Score());

  if (auto* result = SceneMgr::AddNode<ParkGameResultControl>("Prefab/ParkGameRewardDialog")) {
    return result->Init(Score(), traits_.type,
                        {&Global::pParkMgr(), &AmusementParkMgr::GoAmusementParkScene});
  }
  // Without the dialog the gold is paid all the same, and the way back to the park is its plain button's.
  ParkGameResultControl::Book(Score(), traits_.type);
  Global::pParkMgr().LeaveGame();
}

}  // namespace twinpath

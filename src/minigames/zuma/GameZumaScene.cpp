/*
 * Drives the ball chain from the frame update and from changes of status. The chain moves during
 * Playing and Check; during Anchor it stands still for the roll-back, whose end leads to Check.
 * Check looks for combos and leads to Anchor again or to Playing.
 */
#include "minigames/zuma/GameZumaScene.h"

#include "engine/Application.h"

namespace twinpath::GameZuma {

GameZumaScene::GameZumaScene()
    : MiniGameSceneOf({.type = AmusementParkType::Zuma,
                       .gamesStarted = {"sumZuma", &DBStruct::AchievementPark::sumZuma},
                       .bestScore = {"maxZumaScore", &DBStruct::AchievementPark::maxZumaScore},
                       .endStatus = GameStatus::Lost}) {}

void GameZumaScene::OnUpdate(float seconds) {
  MiniGameSceneOf::OnUpdate(seconds);
  if (kGameStatus != GameStatus::Playing && kGameStatus != GameStatus::Check) return;
  App().WakeWithin(0);
  pSlotCtrl->CheckGenerate();
  pSlotCtrl->MoveBalls(seconds);
}

void GameZumaScene::OnGameStatus(GameStatus status) {
  if (status == GameStatus::Lost) GameFinish();
  if (status == GameStatus::Check) pSlotCtrl->CheckRetreatCombo();
  if (status == GameStatus::Anchor) pSlotCtrl->RollBack();
}

}  // namespace twinpath::GameZuma

#pragma once

#include "minigames/common/MiniGameScene.h"
#include "minigames/klotski/DataMgr.h"

namespace twinpath::GameKlotski {

/// Slide Three: drag tiles through the empty cells until three of a kind touch, and clear the board in time.
class GameKlotskiScene : public MiniGameSceneOf<DataMgr> {
 public:
  GameKlotskiScene()
      : MiniGameSceneOf({.type = AmusementParkType::Klotski,
                         .gamesStarted = {"sumKlotski", &DBStruct::AchievementPark::sumKlotski},
                         .bestScore = {"maxKlotskiScore", &DBStruct::AchievementPark::maxKlotskiScore},
                         .endStatus = GameStatus::Win}) {}

  void GameFinish() override {
    pSlotCtrl->pTimeBar->Pause();
    MiniGameScene::GameFinish();
  }

 protected:
  void OnGameStatus(GameStatus status) override {
    if (status != GameStatus::Check) return;
    if (pSlotCtrl->nEliminateCount == 0) return GameFinish();
    SetGameStatus(GameStatus::Playing);
  }
};

}  // namespace twinpath::GameKlotski

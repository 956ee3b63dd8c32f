#pragma once

#include "minigames/common/MiniGameScene.h"
#include "minigames/findsame/DataMgr.h"

namespace twinpath::GameFindSame {

/// Find the Pairs: board follows board, ever larger, until the time is up.
class GameFindSameScene : public MiniGameSceneOf<DataMgr> {
 public:
  GameFindSameScene()
      : MiniGameSceneOf({.type = AmusementParkType::FindSame,
                         .gamesStarted = {"sumFindSame", &DBStruct::AchievementPark::sumFindSame},
                         .bestScore = {"maxFindSameScore", &DBStruct::AchievementPark::maxFindSameScore},
                         .endStatus = GameStatus::Win}) {}

 protected:
  void OnGameStatus(GameStatus status) override {
    if (status != GameStatus::Check) return;
    pSlotCtrl->RestartData();
    SetGameStatus(GameStatus::Playing);
  }
};

}  // namespace twinpath::GameFindSame

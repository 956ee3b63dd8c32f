#pragma once

#include "minigames/common/MiniGameScene.h"
#include "minigames/zuma/DataMgr.h"

namespace twinpath::GameZuma {

/// The ball chain: pairs are tapped out of a moving chain until a ball reaches the end of the track.
class GameZumaScene : public MiniGameSceneOf<DataMgr> {
 public:
  GameZumaScene();

 protected:
  void OnUpdate(float seconds) override;
  void OnGameStatus(GameStatus status) override;
};

}  // namespace twinpath::GameZuma

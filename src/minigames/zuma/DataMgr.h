#pragma once

#include <optional>

#include "minigames/common/MiniGameData.h"
#include "minigames/zuma/CfgData.h"
#include "minigames/zuma/SlotControl.h"

namespace twinpath::GameZuma {

/// The running game's table, and how hard the game has become.
class DataMgr : public MiniGameData<DataMgr, SlotControl> {
 public:
  void SetUp() override;
  void Destroy() override;

  /// Counts one tapped pair towards the next steps of the kinds and of the speed.
  void AddEliminateCount();
  void ModifyKindCount(int value);

  std::optional<CfgData> cfg;
  /// The points of `cfg`.
  Track track;
  float fSpeed = 0;
  /// How many kinds are in play.
  int nKindAddCount = 0;

 private:
  void AddSpeed() { fSpeed += cfg->nSpeedAdd; }
  void AddKinds() { ModifyKindCount(cfg->nKindAdd); }

  int nEliminateCountForKind = 0;
  int nEliminateCountForSpeed = 0;
};

}  // namespace twinpath::GameZuma

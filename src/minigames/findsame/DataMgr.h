#pragma once

#include "minigames/common/MiniGameData.h"
#include "minigames/findsame/LevelData.h"
#include "minigames/findsame/SlotControl.h"

namespace twinpath::GameFindSame {

/// The pictures of the running game of Find the Pairs, and how far through its layers it is.
class DataMgr : public MiniGameData<DataMgr, SlotControl> {
 public:
  LevelData pLevel;
  /// The current layer.
  CfgData cfg;
  int nLayerIndex = -1;
  /// The boards that the layer still has, the current one included.
  int nShapeCount = 0;

  void SetUp() override;
  /// Counts a board off. True when that has opened a layer.
  bool NextLayer();
};

}  // namespace twinpath::GameFindSame

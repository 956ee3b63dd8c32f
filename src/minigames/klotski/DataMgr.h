#pragma once

#include "minigames/common/MiniGameData.h"
#include "minigames/klotski/CfgData.h"
#include "minigames/klotski/SlotControl.h"

namespace twinpath::GameKlotski {

/// The measures and pictures of the running game of Slide Three.
class DataMgr : public MiniGameData<DataMgr, SlotControl> {
 public:
  CfgData cfg;
  /// The middle of the first cell.
  Vec2 vLeftTop{};

  void SetUp() override;

  Vec2 GetSlotPos(int x, int y) const { return cfg.PositionOf({x, y}); }
  Vec2Int GetSlotLoc(Vec2 position) const { return cfg.CellAt(position); }
};

}  // namespace twinpath::GameKlotski

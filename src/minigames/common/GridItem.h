#pragma once

#include "linkgame/levels/SlotStatus.h"
#include "minigames/common/TileItem.h"

namespace twinpath {

/// What is in one cell of a `GridBoard`: a tile, or nothing.
class GridItem : public TileItem {
 public:
  Vec2Int loc{};
  SlotStatus kStatus = SlotStatus::Emty;

  /// Kind 0 is an empty cell.
  void SetKind(int kind) {
    nKind = kind;
    kStatus = kind == 0 ? SlotStatus::Emty : SlotStatus::Image;
  }

  /// The kind stays.
  void SetEmpty() { kStatus = SlotStatus::Emty; }
  bool IsEmpty() const { return kStatus == SlotStatus::Emty; }
};

}  // namespace twinpath

#pragma once

#include "engine/input/Collider.h"
#include "minigames/common/GridItem.h"

namespace twinpath::GameKlotski {

/// A tile that can be dragged, or a hidden stand-in for an empty cell.
class SlotItem : public GridItem {
 public:
  Ref<Collider> pBox2D;

  bool IsSameKind(const SlotItem& other) const { return nKind == other.nKind; }
  /// Moves to the middle of its cell.
  void SnapToCell();
  /// Takes the cell that it lies over as its own.
  void UpdateLoc();

  void Bind(Fields& fields) override {
    GridItem::Bind(fields);
    fields.Required("pBox2D", pBox2D);
  }
};

}  // namespace twinpath::GameKlotski

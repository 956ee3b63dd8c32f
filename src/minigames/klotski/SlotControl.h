#pragma once

#include <vector>

#include "minigames/common/GridBoard.h"
#include "minigames/klotski/JudgetLinkControl.h"
#include "minigames/klotski/LandItem.h"
#include "minigames/klotski/OperationControl.h"
#include "minigames/klotski/SlotItem.h"

namespace twinpath::GameKlotski {

/// The board of Slide Three: deals the tiles, keeps track of their cells and removes groups.
class SlotControl : public GridBoard<TileBoard<SlotItem>> {
 public:
  Ref<JudgetLinkControl> pJudgetCtrl;
  Ref<OperationControl> pOperCtrl;
  /// The groups that are left.
  int nEliminateCount = 0;

  void SetUp() override;
  /// Deals the board.
  void SetSlot();
  void RestartData() { SetSlot(); }
  /// Removes the group that `pJudgetCtrl` has found.
  void LinkEliminate();

  /// The kind in each cell, with 0 for an empty one.
  std::vector<int> Kinds() const;
  SlotItem& At(Vec2Int cell) const;
  /// `tile` has come to rest over a cell, whose item takes the one that the tile has left.
  void Settle(SlotItem& tile);

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void LayLands();

  /// The template of the lands, and where they go; its space is the board's.
  Ref<LandItem> pLand;
  Ref<Node> landParent;
};

}  // namespace twinpath::GameKlotski

#pragma once

#include <vector>

#include "engine/ui/Text.h"
#include "minigames/common/GridBoard.h"
#include "minigames/common/GridItem.h"
#include "minigames/common/PairBoard.h"

namespace twinpath::GameFindSame {

using SlotItem = GridItem;

/// The board of Find the Pairs: a grid of pictures, of which a few are there twice.
class SlotControl : public GridBoard<PairBoard<SlotItem>> {
 public:
  /// The pairs that are left on the board, and those it was dealt.
  int nEliminateCount = 0;
  int nEliminateMax = 0;

  void SetUp() override;
  /// Deals the next board.
  void RestartData();
  void SetEliminateCount(int value);

  void Bind(Fields& fields) override;

 protected:
  void RemovePair(SlotItem& first, SlotItem& second) override;

 private:
  void FitGridToLayer();
  void SetSlot();
  void CountPair();

  Ref<Text> textEliminateCount;
  std::vector<int> ayKind;
};

}  // namespace twinpath::GameFindSame

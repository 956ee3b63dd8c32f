#pragma once

#include "engine/ui/Layout.h"

namespace twinpath {

/// Puts each child in the middle of a cell, row by row from the top. The grid is centred from side to side.
class GridLayout : public Layout {
 public:
  Vec2 cellSize{100};
  Vec2 spacing{};
  Insets padding;
  /// 0 is as many as the width holds.
  int columns = 0;
  /// Makes the node as high as its rows need.
  bool fit = false;

  void Bind(Fields& fields) override;

 protected:
  void Arrange() override;
};

}  // namespace twinpath

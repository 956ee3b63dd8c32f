#pragma once

#include "engine/scene/Component.h"

namespace twinpath::GameKlotski {

/// The floor of one cell: what the pointer meets there while no tile covers it.
class LandItem : public Component {
 public:
  /// The cell's x and y.
  int row = 0;
  int column = 0;
  /// Its middle on the board.
  Vec2 pos{};

  Vec2Int Cell() const { return {row, column}; }
};

}  // namespace twinpath::GameKlotski

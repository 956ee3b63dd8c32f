#pragma once

#include <glm/common.hpp>

#include "engine/core/Math.h"

namespace twinpath {

/// A grid of square cells, centred on its board's origin. Cells count from the top left, row by row.
struct GridShape {
  /// A cell's side.
  int size = 0;
  /// Cells across.
  int row = 0;
  /// Cells down.
  int col = 0;

  int Count() const { return row * col; }
  bool Contains(Vec2Int cell) const { return cell.x >= 0 && cell.x < row && cell.y >= 0 && cell.y < col; }
  int IndexOf(Vec2Int cell) const { return cell.x + cell.y * row; }
  Vec2Int CellOf(int index) const { return {index % row, index / row}; }

  Vec2 PositionOf(Vec2Int cell) const {
    return Vec2(1 - row + 2 * cell.x, col - 1 - 2 * cell.y) * (static_cast<float>(size) / 2);
  }

  /// The cell whose middle is nearest, even if that is outside the grid.
  Vec2Int CellAt(Vec2 position) const {
    return Vec2Int(glm::round((position - PositionOf({0, 0})) / Vec2(size, -size)));
  }
};

}  // namespace twinpath

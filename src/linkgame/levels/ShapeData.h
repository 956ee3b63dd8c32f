#pragma once

#include <algorithm>
#include <vector>

namespace twinpath {

/// A cell of a shape: one that is dealt a tile, a hole, or a stone.
enum class SlotType { Emty, Disable, Block };

/// The outline of a board.
struct ShapeData {
  /// The number of cells in a row, and the number of rows.
  int row = 0;
  int col = 0;
  /// The size of a cell, which the board works out and writes here.
  int width = 0;
  int height = 0;
  int condition = 0;
  /// Row by row from the top left.
  std::vector<SlotType> datas;

  int UsableCount() const { return static_cast<int>(std::ranges::count(datas, SlotType::Emty)); }

  void Describe(auto&& field) {
    field("row", row);
    field("col", col);
    field("width", width);
    field("height", height);
    field("condition", condition);
    field("datas", datas);
  }
};

}  // namespace twinpath

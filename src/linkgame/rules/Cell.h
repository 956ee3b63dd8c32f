#pragma once

namespace twinpath::GameScene {

/// A place on the board: `x` is the column from the left and `y` the row from the top. The ring that link
/// paths may use lies at -1 and at the board's width or height.
struct Cell {
  int x = 0;
  int y = 0;

  friend bool operator==(Cell, Cell) = default;
};

/// Two cells that belong together: a pair of tiles, or two places whose contents are exchanged.
struct CellPair {
  Cell first;
  Cell second;

  friend bool operator==(CellPair, CellPair) = default;
};

/// Whether one straight segment could join the two cells.
constexpr bool AreInLine(Cell a, Cell b) { return a.x == b.x || a.y == b.y; }

}  // namespace twinpath::GameScene

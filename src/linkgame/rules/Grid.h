#pragma once

#include <cstddef>
#include <vector>

#include "linkgame/rules/Cell.h"

namespace twinpath::GameScene {

/// What the rules know of a board: for each cell a tile's kind, a stone or nothing. A hole is an empty cell
/// and a covered tile is a tile.
class Grid {
 public:
  static constexpr int kEmpty = 0;
  static constexpr int kStone = -1;

  Grid() = default;
  /// An empty board.
  Grid(int width, int height);
  /// A board from its `width` * `height` contents, row by row from the top left.
  Grid(int width, int height, std::vector<int> contents);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Size() const { return width_ * height_; }
  const std::vector<int>& Contents() const { return contents_; }

  int IndexOf(Cell cell) const { return cell.x + cell.y * width_; }
  Cell CellAt(int index) const { return {index % width_, index / width_}; }
  bool Contains(Cell cell) const { return cell.x >= 0 && cell.x < width_ && cell.y >= 0 && cell.y < height_; }

  /// The cell's kind, `kStone` or `kEmpty`. Everything outside the board is empty.
  int At(Cell cell) const { return Contains(cell) ? contents_[Offset(cell)] : kEmpty; }
  bool IsFree(Cell cell) const { return At(cell) == kEmpty; }
  bool IsStone(Cell cell) const { return At(cell) == kStone; }
  bool HasTile(Cell cell) const { return At(cell) > kEmpty; }

  void Set(Cell cell, int content) { contents_[Offset(cell)] = content; }
  void Swap(Cell a, Cell b);

  /// The cells that hold a tile, in index order.
  std::vector<Cell> TileCells() const;
  /// The cells that hold neither a tile nor a stone, in index order.
  std::vector<Cell> FreeCells() const;

  friend bool operator==(const Grid&, const Grid&) = default;

 private:
  std::size_t Offset(Cell cell) const { return static_cast<std::size_t>(IndexOf(cell)); }
  std::vector<Cell> CellsWhere(bool (Grid::*test)(Cell) const) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<int> contents_;
};

}  // namespace twinpath::GameScene

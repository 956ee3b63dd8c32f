/*
 * Builds the board's flat list of contents and collects the cells that pass a test, which is all
 * that sets TileCells and FreeCells apart.
 */
#include "linkgame/rules/Grid.h"

#include <cassert>
#include <iterator>
#include <utility>

namespace twinpath::GameScene {

Grid::Grid(int width, int height)
    : Grid(width, height, std::vector<int>(static_cast<std::size_t>(width * height), kEmpty)) {}

Grid::Grid(int width, int height, std::vector<int> contents)
    : width_(width), height_(height), contents_(std::move(contents)) {
  // There must be one entry for each cell, so a board of 4 by 3 needs 12.
  assert(std::ssize(contents_) == Size());
}

void Grid::Swap(Cell a, Cell b) { std::swap(contents_[Offset(a)], contents_[Offset(b)]); }

std::vector<Cell> Grid::TileCells() const { return CellsWhere(&Grid::HasTile); }

std::vector<Cell> Grid::FreeCells() const { return CellsWhere(&Grid::IsFree); }

std::vector<Cell> Grid::CellsWhere(bool (Grid::*test)(Cell) const) const {
  std::vector<Cell> cells;
  cells.reserve(contents_.size());
  // Cells come row by row, as (0, 0), (1, 0), (0, 1), (1, 1) for 2 by 2. This fixed order lets
  // equal draws pick equal cells.
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if ((this->*test)({x, y})) cells.push_back({x, y});
    }
  }
  return cells;
}

}  // namespace twinpath::GameScene

/*
 * Reads boards from text and answers questions about their cells. ReadShapes gathers the columns
 * of a drawing into shapes and returns them only if each passes IsPlayable, which looks at the
 * board through Cells, TileCells and At.
 */
#include "levels/Shape.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "linkgame/rules/AStar.h"
#include "linkgame/rules/Grid.h"

namespace twinpath::levels {

using GameScene::Cell;
using GameScene::Grid;

char Shape::At(Cell cell) const {
  const bool inside = cell.x >= 0 && cell.x < Width() && cell.y >= 0 && cell.y < Height();
  return inside ? rows[cell.y][cell.x] : kHole;
}

std::vector<Cell> Shape::Cells() const { return Grid(Width(), Height()).FreeCells(); }

std::vector<Cell> Shape::TileCells() const {
  std::vector<Cell> cells = Cells();
  std::erase_if(cells, [&](Cell cell) { return !IsTile(cell); });
  return cells;
}

bool Shape::Has(char mark) const {
  return std::ranges::any_of(rows, [&](const std::string& row) { return row.find(mark) != row.npos; });
}

bool Shape::IsPlayable() const {
  const bool ragged = std::ranges::any_of(rows, [&](const auto& row) { return std::ssize(row) != Width(); });
  // Ragged rows must be ruled out first: At goes by the width of the first row, so TileCells would
  // read past the end of a shorter one.
  if (ragged || Width() > kMaxWidth || Height() > kMaxHeight || TileCells().size() % 2 != 0) return false;

  Grid stones(Width(), Height());
  for (const Cell cell : Cells()) {
    if (At(cell) == kStone) stones.Set(cell, Grid::kStone);
  }
  return std::ranges::none_of(stones.FreeCells(), [&](Cell cell) {
    // The grid holds stones but no tiles, so only stones can block the way to the target just
    // outside the corner.
    return PathFind::AStar::GetPath(stones, cell, {-1, -1}).empty();
  });
}

std::vector<Shape> ReadShapes(std::string_view drawing) {
  std::vector<Shape> shapes;
  std::istringstream lines{std::string(drawing)};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::size_t column = 0;
    for (std::string row; words >> row; ++column) {
      // The first line with words creates the shapes, and later lines add a row to each.
      if (column == shapes.size()) shapes.emplace_back();
      shapes[column].rows.push_back(row);
    }
  }
  for (const Shape& shape : shapes) {
    if (!shape.IsPlayable()) {
      throw std::runtime_error(fmt::format("This shape cannot be played:\n{}", fmt::join(shape.rows, "\n")));
    }
  }
  return shapes;
}

}  // namespace twinpath::levels

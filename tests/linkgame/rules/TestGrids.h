#pragma once

#include <initializer_list>
#include <ostream>
#include <random>
#include <string_view>
#include <vector>

#include "linkgame/rules/Chance.h"
#include "linkgame/rules/Grid.h"

namespace twinpath::GameScene {

inline void PrintTo(Cell cell, std::ostream* out) { *out << '(' << cell.x << ',' << cell.y << ')'; }

/// A board drawn row by row: '.' is empty, '#' a stone and any other letter a tile of that kind.
inline Grid DrawGrid(std::initializer_list<std::string_view> rows) {
  std::vector<int> contents;
  for (const std::string_view row : rows) {
    for (const char c : row) contents.push_back(c == '.' ? Grid::kEmpty : c == '#' ? Grid::kStone : c);
  }
  return {static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()), contents};
}

/// The two tiles drawn as 'A'.
inline CellPair MarkedPair(const Grid& grid) {
  std::vector<Cell> cells = grid.TileCells();
  std::erase_if(cells, [&](Cell cell) { return grid.At(cell) != 'A'; });
  return {cells.at(0), cells.at(1)};
}

inline RandomBelow SeededChance(unsigned seed) {
  return [engine = std::mt19937(seed)](int bound) mutable {
    return static_cast<int>(engine() % static_cast<unsigned>(bound));
  };
}

/// A board of any size up to 8 x 11 with `stonePercent` stones and anything from no tiles to all tiles.
inline Grid RandomGrid(int stonePercent, const RandomBelow& random) {
  Grid grid(1 + random(8), 1 + random(11));
  const int tilePercent = random(101);
  for (const Cell cell : grid.FreeCells()) {
    if (random(100) < tilePercent) grid.Set(cell, 1 + random(20));
    if (random(100) < stonePercent) grid.Set(cell, Grid::kStone);
  }
  return grid;
}

}  // namespace twinpath::GameScene

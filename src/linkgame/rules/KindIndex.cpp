/*
 * Groups the board's tiles by kind.
 */
#include "linkgame/rules/KindIndex.h"

#include <algorithm>

namespace twinpath::GameScene {

KindIndex IndexKinds(const Grid& grid) {
  KindIndex index;
  for (const Cell cell : grid.TileCells()) {
    // The grid gives a list's kind through its first cell, so a new list gets its tile at once.
    const auto tiles =
        std::ranges::find(index, grid.At(cell), [&](const auto& list) { return grid.At(list[0]); });
    (tiles == index.end() ? index.emplace_back() : *tiles).push_back(cell);
  }
  return index;
}

}  // namespace twinpath::GameScene

#include "linkgame/rules/Shuffle.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "linkgame/rules/Hint.h"
#include "linkgame/rules/KindIndex.h"
#include "linkgame/rules/Link.h"

namespace twinpath::GameScene {
namespace {

constexpr std::size_t kMostTilesForOneSwap = 4;

/// The first of `places` that a path joins to `cell`, whatever the two hold.
std::optional<Cell> FindReachable(const Grid& grid, Cell cell, const std::vector<Cell>& places) {
  const auto found =
      std::ranges::find_if(places, [&](Cell place) { return place != cell && FindLink(grid, cell, place); });
  return found == places.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

std::vector<CellPair> ChooseShuffleSwaps(const Grid& grid, const RandomBelow& random) {
  std::vector<Cell> tiles = grid.TileCells();
  const bool once = tiles.size() <= kMostTilesForOneSwap;
  std::vector<CellPair> swaps;
  while (tiles.size() >= 2) {
    swaps.push_back({TakeAtRandom(tiles, random), TakeAtRandom(tiles, random)});
    if (once) break;
  }
  return swaps;
}

std::vector<CellPair> ArrangeLinkablePair(const Grid& grid) {
  KindIndex index = IndexKinds(grid);
  std::erase_if(index, [](const auto& tiles) { return tiles.size() < 2; });
  if (index.empty() || FindHint(grid, index)) return {};

  // One tile stays and its partner comes to a place within its reach.
  const std::vector<Cell> freeCells = grid.FreeCells();
  for (const std::vector<Cell>& places : {grid.TileCells(), freeCells}) {
    for (const std::vector<Cell>& tiles : index) {
      for (const Cell tile : tiles) {
        const Cell partner = tile == tiles[0] ? tiles[1] : tiles[0];
        if (const auto place = FindReachable(grid, tile, places)) return {{partner, *place}};
      }
    }
  }

  // Every tile is walled in by stones, so both must move.
  for (const Cell cell : freeCells) {
    if (const auto place = FindReachable(grid, cell, freeCells)) {
      return {{index[0][0], cell}, {index[0][1], *place}};
    }
  }
  return {};
}

std::vector<CellPair> ChooseSwapsForPass(const Grid& grid, int pass, const RandomBelow& random) {
  return pass < kRandomShufflePasses ? ChooseShuffleSwaps(grid, random) : ArrangeLinkablePair(grid);
}

}  // namespace twinpath::GameScene

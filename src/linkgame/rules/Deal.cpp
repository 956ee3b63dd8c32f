/*
 * Chooses the kinds of tile for a board and lays them out. ChoosePairKinds turns an image set into
 * one kind for each pair, and ChooseTileKinds doubles that list so that every tile has a partner.
 * DealTiles scatters a list over the grid until a hint exists, while ChooseRefill only proposes
 * tiles for free cells and leaves the grid as it is. All chance comes from `random`, so the same
 * draws give the same result.
 */
#include "linkgame/rules/Deal.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "linkgame/rules/Hint.h"
#include "linkgame/rules/Kind.h"
#include "linkgame/rules/Shuffle.h"

namespace twinpath::GameScene {
namespace {

/// A deal's passes are not shown, so it can afford more of them than a shuffle.
constexpr int kRandomDealPasses = 20;

void Append(std::vector<int>& list, const std::vector<int>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

std::vector<int> DrawSetKinds(std::span<const int> packs, std::span<const int> counts,
                              const RandomBelow& random) {
  std::vector<int> kinds;
  for (std::size_t i = 0; i < std::min(packs.size(), counts.size()); ++i) {
    const int start = random(kPicturesPerPack);
    // The pictures wrap round within their pack: if a pack held ten, a start of 8 and a count of 4
    // would give 8, 9, 0 and 1.
    for (int j = 0; j < counts[i]; ++j) kinds.push_back(MakeKind(packs[i], (start + j) % kPicturesPerPack));
  }
  return kinds;
}

std::vector<int> AllSetKinds(std::span<const int> packs) {
  std::vector<int> kinds;
  for (const int pack : packs) {
    for (int picture = 0; picture < kPicturesPerPack; ++picture) kinds.push_back(MakeKind(pack, picture));
  }
  return kinds;
}

std::vector<int> FitKinds(std::vector<int> kinds, int count, const RandomBelow& random) {
  // An empty set has nothing to repeat, so the result can be shorter than `count`, and a refill
  // then brings no tiles.
  if (kinds.empty() || count <= 0) return {};
  const auto size = static_cast<std::size_t>(count);
  while (kinds.size() < size) kinds.push_back(kinds[DrawPosition(kinds.size(), random)]);
  kinds.resize(size);
  return kinds;
}

std::vector<int> ChoosePairKinds(std::vector<int> setKinds, int repeat, int pairs,
                                 const RandomBelow& random) {
  std::vector<int> kinds = setKinds;
  PutInRandomOrder(kinds, random);

  std::vector<int> repeats = std::move(setKinds);
  // `kinds` and `repeats` already hold one copy each, so counting starts at 2. A repeat of 3 adds
  // one copy and makes three in all; 1 or 2 adds none.
  for (int round = 2; round < repeat; ++round) Append(repeats, kinds);
  PutInRandomOrder(repeats, random);

  // The two parts are shuffled apart and the repeats go last, because FitKinds cuts from the end
  // and so drops repeats before any first copy.
  Append(kinds, repeats);
  return FitKinds(std::move(kinds), pairs, random);
}

std::vector<int> ChooseTileKinds(std::vector<int> setKinds, int repeat, int pairs,
                                 const RandomBelow& random) {
  const std::vector<int> kinds = ChoosePairKinds(std::move(setKinds), repeat, pairs, random);
  std::vector<int> tiles = kinds;
  Append(tiles, kinds);
  return tiles;
}

void DealTiles(Grid& grid, std::span<const Cell> cells, std::vector<int> tiles, const RandomBelow& random) {
  // Missing tiles are filled up with empty places, which are shuffled along with the rest, so the
  // gaps fall at random too.
  tiles.resize(cells.size(), Grid::kEmpty);
  for (int pass = 0; pass < kRandomDealPasses; ++pass) {
    PutInRandomOrder(tiles, random);
    for (std::size_t i = 0; i < cells.size(); ++i) grid.Set(cells[i], tiles[i]);
    if (FindHint(grid)) return;
  }
  // Reached only when no pass produced a link. Swapping keeps the number of tiles of each kind.
  for (const auto [first, second] : ArrangeLinkablePair(grid)) grid.Swap(first, second);
}

std::vector<NewTile> ChooseRefill(const Grid& grid, std::vector<int> setKinds, int maxPairs,
                                  const RandomBelow& random) {
  std::vector<Cell> cells = grid.FreeCells();
  // Only whole pairs are dealt: 7 free cells and a `maxPairs` of 5 give 3 pairs, or 6 tiles.
  const int pairs = std::min(maxPairs, static_cast<int>(cells.size()) / 2);
  std::vector<int> kinds = ChooseTileKinds(std::move(setKinds), 1, pairs, random);
  PutInRandomOrder(kinds, random);

  std::vector<NewTile> tiles;
  // Each draw removes its cell from the list, so no two tiles get the same one.
  for (const int kind : kinds) tiles.push_back({TakeAtRandom(cells, random), kind});
  return tiles;
}

}  // namespace twinpath::GameScene

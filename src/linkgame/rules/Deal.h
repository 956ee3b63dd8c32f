#pragma once

#include <span>
#include <vector>

#include "linkgame/rules/Cell.h"
#include "linkgame/rules/Chance.h"
#include "linkgame/rules/Grid.h"

namespace twinpath::GameScene {

/// The kinds that an image set deals this time: of each pack, as many neighbouring pictures as `counts` says,
/// from a random start.
std::vector<int> DrawSetKinds(std::span<const int> packs, std::span<const int> counts,
                              const RandomBelow& random);

/// Every picture of every pack.
std::vector<int> AllSetKinds(std::span<const int> packs);

/// `kinds` cut to `count` entries, or filled up with random repeats.
std::vector<int> FitKinds(std::vector<int> kinds, int count, const RandomBelow& random);

/// One kind for each of `pairs` pairs. Every kind of the set comes once before any comes again, and none
/// comes more than `repeat` times (at least twice) unless the board is too large for that.
std::vector<int> ChoosePairKinds(std::vector<int> setKinds, int repeat, int pairs, const RandomBelow& random);

/// One kind for each tile: the kinds of `ChoosePairKinds`, twice over.
std::vector<int> ChooseTileKinds(std::vector<int> setKinds, int repeat, int pairs, const RandomBelow& random);

/// Lays `tiles` on `cells` at random, so that a pair can be linked. When chance will not do it the pair is
/// arranged, and on a board where stones part all of `cells` a tile then lands outside them.
void DealTiles(Grid& grid, std::span<const Cell> cells, std::vector<int> tiles, const RandomBelow& random);

/// A tile that a refill brings.
struct NewTile {
  Cell cell;
  int kind = 0;
};

/// The tiles of a refill in the order in which they appear: `maxPairs` pairs, or as many as there is room
/// for.
std::vector<NewTile> ChooseRefill(const Grid& grid, std::vector<int> setKinds, int maxPairs,
                                  const RandomBelow& random);

}  // namespace twinpath::GameScene

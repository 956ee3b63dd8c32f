/*
 * Tests how a board gets its tiles: picture kinds are drawn from packs, spread over pairs, dealt
 * into free cells and later refilled. Chance is passed in as a function, so a test can seed it or
 * fix its answers to force the awkward case.
 */
#include "linkgame/rules/Deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "TestGrids.h"
#include "linkgame/rules/Hint.h"

namespace twinpath::GameScene {
namespace {

std::vector<int> FirstKinds(std::size_t count) {
  // Numbering from 100 keeps these kinds apart from letters drawn on a grid, such as 'a', which is
  // 97.
  std::vector<int> kinds(count);
  std::iota(kinds.begin(), kinds.end(), 100);
  return kinds;
}

TEST(DealRule, TakesNeighbouringPicturesOfEachPackAndWraps) {
  const std::vector packs{3, 1004};
  const std::vector counts{3, 1};
  // A kind is the pack times 100 plus the picture. Starting at 28, pack 3 gives 328 and 329, then
  // wraps to 300.
  EXPECT_EQ(DrawSetKinds(packs, counts, [](int) { return 28; }), (std::vector{328, 329, 300, 100428}));
}

TEST(DealRule, UsesEveryKindOnceBeforeRepeatingAny) {
  const struct {
    int repeat, pairs;
    std::size_t kindsUsed;
    int fewestTiles, mostTiles;
  } cases[] = {{4, 6, 6, 2, 2}, {0, 20, 10, 4, 4}, {4, 40, 10, 8, 8}, {3, 25, 10, 2, 6}, {2, 23, 10, 4, 10}};
  // For {2, 23}, twenty pairs give each of the ten kinds four tiles. The three pairs left over
  // could all fall to one kind, hence at most ten.
  for (const auto& test : cases) {
    const std::vector<int> tiles = ChooseTileKinds(FirstKinds(10), test.repeat, test.pairs, SeededChance(4));
    EXPECT_EQ(std::ssize(tiles), 2 * test.pairs);
    std::map<int, int> counts;
    for (const int kind : tiles) ++counts[kind];
    EXPECT_EQ(counts.size(), test.kindsUsed);
    for (const auto& [kind, count] : counts) {
      EXPECT_TRUE(count % 2 == 0 && count >= test.fewestTiles && count <= test.mostTiles)
          << count << " tiles of one kind among " << test.pairs << " pairs";
    }
  }
}

TEST(DealRule, AlwaysLeavesALinkablePairEvenWhenChanceNeverHelps) {
  const RandomBelow keepOrder = [](int bound) { return bound - 1; };
  Grid grid(2, 2);
  // Kept in this order the pairs lie crosswise and neither can be linked, so the deal has to
  // change something.
  const std::vector tiles{1, 2, 2, 1};
  DealTiles(grid, grid.FreeCells(), tiles, keepOrder);
  EXPECT_TRUE(FindHint(grid));
  EXPECT_TRUE(std::ranges::is_permutation(grid.Contents(), tiles));
}

TEST(DealRule, RefillsWholePairsIntoTheRoomThatIsLeft) {
  const Grid start = DrawGrid({"a..#", "...a"});
  for (const auto& [maxPairs, expected] : {std::pair{1, 2u}, std::pair{9, 4u}}) {
    Grid grid = start;
    for (const auto [cell, kind] : ChooseRefill(start, FirstKinds(10), maxPairs, SeededChance(5))) {
      // The refill is planned on start and applied here, so this also catches a cell that is used
      // twice.
      EXPECT_TRUE(grid.IsFree(cell));
      grid.Set(cell, kind);
    }
    // Five cells are free, so nine pairs shrink to two and one cell stays empty.
    EXPECT_EQ(grid.TileCells().size(), 2 + expected);
    for (const auto& tiles : IndexKinds(grid)) EXPECT_EQ(tiles.size(), 2u);
  }
}

}  // namespace
}  // namespace twinpath::GameScene

/*
 * Covers the rules that move or pick tiles on a board: sliding, shuffling and the hammer. Slide
 * changes the grid it is given and returns its moves, whereas the shuffle functions only propose
 * swaps that the caller applies. The tests therefore replay such lists on a board of their own and
 * check each step as well as the result.
 */
#include <gtest/gtest.h>

#include <set>

#include "TestGrids.h"
#include "linkgame/rules/Hammer.h"
#include "linkgame/rules/Hint.h"
#include "linkgame/rules/Shuffle.h"
#include "linkgame/rules/Slide.h"

namespace twinpath::GameScene {
namespace {

TEST(SlideRule, PacksTilesAgainstEdgesAndStonesByMovesThatReplayInOrder) {
  const Grid start = DrawGrid({".a.b", "c#.d", "..e.", "fg#."});
  const std::pair<SlideDirection, Grid> cases[] = {
      {SlideDirection::Up, DrawGrid({"caeb", "f#.d", ".g..", "..#."})},
      {SlideDirection::Down, DrawGrid({".a..", ".#..", "c.eb", "fg#d"})},
      {SlideDirection::Left, DrawGrid({"ab..", "c#d.", "e...", "fg#."})},
      {SlideDirection::Right, DrawGrid({"..ab", "c#.d", "...e", "fg#."})},
  };
  for (const auto& [direction, expected] : cases) {
    Grid grid = start;
    Grid replayed = start;
    for (const auto [from, to] : Slide(grid, direction)) {
      // Order matters: sliding up, c leaves (0,1) before f moves into it from (0,3). Replayed the
      // other way round, f would land on a tile.
      EXPECT_TRUE(replayed.HasTile(from) && replayed.IsFree(to));
      replayed.Swap(from, to);
    }
    EXPECT_EQ(grid, expected);
    EXPECT_EQ(replayed, expected);
    // A packed board is a fixed point, so sliding it again the same way yields no moves.
    EXPECT_TRUE(Slide(grid, direction).empty());
  }
}

TEST(ShuffleRule, SwapsEachTileOnceAtMostAndFewTilesOnlyOnce) {
  // Up to four tiles get a single swap, and a lone tile gets none. From five on it is half the
  // tiles rounded down: five give two, six give three.
  const std::pair<std::string_view, std::size_t> cases[] = {
      {"a.#", 0}, {"a#a", 1}, {"ab.ab", 1}, {"abcab", 2}, {"abc#.abc", 3}};
  for (const auto& [row, swaps] : cases) {
    const Grid grid = DrawGrid({row});
    std::set<int> moved;
    for (const auto [first, second] : ChooseShuffleSwaps(grid, SeededChance(2))) {
      EXPECT_TRUE(grid.HasTile(first) && grid.HasTile(second));
      // The board is one row, so x alone identifies a cell. A tile used in two swaps would leave
      // the set smaller than 2 * swaps.
      moved.insert({first.x, second.x});
    }
    EXPECT_EQ(moved.size(), 2 * swaps) << row;
  }
}

TEST(ShuffleRule, ArrangesAPairWithTheLeastChange) {
  const struct {
    const char* name;
    Grid grid;
    std::size_t swaps;
    bool usesFreeCells;
  } cases[] = {
      {"crossed pairs", DrawGrid({".##.", "#ab#", "#ba#", ".##."}), 1, false},
      {"a last pair parted by stones", DrawGrid({"a#.", "#a#", ".#."}), 1, true},
      {"both walled in", DrawGrid({".#.#.", "#a#a#", ".#.#."}), 2, true},
  };
  // Taken by value, because the swaps below are carried out on the test's own grid.
  for (auto test : cases) {
    // This pass number selects the arranging step, which aims at a linkable pair instead of a
    // random mix.
    const std::vector<CellPair> swaps = ChooseSwapsForPass(test.grid, kRandomShufflePasses, SeededChance(3));
    EXPECT_EQ(swaps.size(), test.swaps) << test.name;
    for (const auto [tile, place] : swaps) {
      EXPECT_TRUE(test.grid.HasTile(tile)) << test.name;
      // The second half of a swap is either another tile or a free cell, and here it must be the
      // same sort throughout a case.
      EXPECT_EQ(test.grid.IsFree(place), test.usesFreeCells) << test.name;
      test.grid.Swap(tile, place);
    }
    EXPECT_TRUE(FindHint(test.grid)) << test.name;
    // As soon as some pair can be linked, arranging has nothing left to propose.
    EXPECT_TRUE(ArrangeLinkablePair(test.grid).empty()) << test.name;
  }
  // An empty answer does not prove that a pair is linkable: here stones fill every other cell and
  // no swap could help.
  EXPECT_TRUE(ArrangeLinkablePair(DrawGrid({"#####", "#a#a#", "#####"})).empty());
}

TEST(HammerRule, WrapsRoundTheIndexToAKindThatStillHasAPair) {
  const RandomBelow last = [](int bound) { return bound - 1; };
  const KindIndex index{{}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{4, 0}, {5, 0}}, {{6, 0}}};
  // The draw starts at the last kind, which has one tile left. The search wraps past the empty
  // kind 0 to kind 1 and takes its first two tiles.
  EXPECT_EQ(ChooseHammerTargets(index, last), (CellPair{{0, 0}, {1, 0}}));
  EXPECT_FALSE(ChooseHammerTargets({{}, {}}, last));
  EXPECT_FALSE(ChooseHammerTargets({}, last));
}

}  // namespace
}  // namespace twinpath::GameScene

/*
 * Checks the search for a link between two tiles, with at most two corners, against a slow but
 * simple ray search on thousands of random boards. Fixed boards then pin down which of several
 * equally short routes wins. The hint search and the explanation of a failed link build on the
 * same rule and are tested after it. Coordinates are x then y, with y growing downwards, and
 * routes may leave the board by one cell.
 */
#include "linkgame/rules/Link.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "TestGrids.h"
#include "linkgame/rules/FailedRoute.h"
#include "linkgame/rules/Hint.h"
#include "linkgame/rules/LinkPath.h"

namespace twinpath::GameScene {
namespace {

/// Whether rays cast from `from`, and from every free cell they pass, meet `to` within `segments` casts.
bool RaysReach(const Grid& grid, Cell from, Cell to, int segments) {
  if (segments == 0) return false;
  for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
    for (Cell cell{from.x + step.x, from.y + step.y};; cell = {cell.x + step.x, cell.y + step.y}) {
      // Tested before the free check, because the target cell itself holds a tile and would
      // otherwise end the ray.
      if (cell == to) return true;
      // Cells at -1 and at Width() or Height() still count, which lets a ray run round the
      // outside. Anything further ends the loop.
      const bool beyondRing = cell.x < -1 || cell.y < -1 || cell.x > grid.Width() || cell.y > grid.Height();
      if (beyondRing || !grid.IsFree(cell)) break;
      if (RaysReach(grid, cell, to, segments - 1)) return true;
    }
  }
  return false;
}

TEST(LinkRule, FindsAFreePathWithTheFewestCornersWheneverRaysDo) {
  const RandomBelow random = SeededChance(1);
  int linked = 0;
  int refused = 0;
  for (int round = 0; round < 10000; ++round) {
    const Grid grid = RandomGrid(8, random);
    std::vector<Cell> tiles = grid.TileCells();
    if (tiles.size() < 2) continue;
    const Cell a = TakeAtRandom(tiles, random);
    const Cell b = TakeAtRandom(tiles, random);

    const auto corners = FindLink(grid, a, b);
    // The two tiles may differ in kind: only the route is judged here. Three casts mean two
    // corners.
    ASSERT_EQ(corners.has_value(), RaysReach(grid, a, b, 3)) << "round " << round;
    ++(corners ? linked : refused);
    if (!corners) continue;
    // A route with n corners has n + 1 straight parts. If n casts were enough, a route with fewer
    // corners would exist.
    ASSERT_FALSE(RaysReach(grid, a, b, static_cast<int>(corners->size()))) << "round " << round;

    const std::vector<Cell> path = PathCells(a, b, *corners);
    ASSERT_EQ(path.front(), a);
    ASSERT_EQ(path.back(), b);
    for (std::size_t i = 1; i < path.size(); ++i) {
      ASSERT_EQ(std::abs(path[i].x - path[i - 1].x) + std::abs(path[i].y - path[i - 1].y), 1);
      // Only the last cell may be occupied, since it is the target tile.
      ASSERT_TRUE(path[i] == b || grid.IsFree(path[i])) << "round " << round;
    }
  }
  // Keeps the comparison meaningful: a change to RandomGrid that made nearly all pairs linkable,
  // or nearly none, would fail here.
  EXPECT_GT(std::min(linked, refused), 2000);
}

TEST(LinkRule, PrefersRoutesInAFixedOrderAndScoresTheirCells) {
  // In {".A", "A."} both (0,0) and (1,1) would do with one corner. The left tile is at (0,1), so
  // (1,1) on its row wins, and (0,0) is taken only when a stone fills (1,1).
  const struct {
    const char* name;
    Grid grid;
    Corners corners;
    std::size_t cells;
  } cases[] = {
      {"neighbours", DrawGrid({"AA"}), {}, 2},
      {"the corner on the left tile's row", DrawGrid({".A", "A."}), {Cell{1, 1}}, 3},
      {"the other corner", DrawGrid({".A", "A#"}), {Cell{0, 0}}, 3},
      {"a walk right before the edge", DrawGrid({"A.", "#.", "A."}), {{1, 2}, {1, 0}}, 5},
      {"the right edge before a walk left", DrawGrid({".A", ".#", ".A"}), {{2, 0}, {2, 2}}, 5},
      {"the left edge", DrawGrid({"Ab", "bb", "Ab"}), {{-1, 0}, {-1, 2}}, 5},
      {"a walk up", DrawGrid({"...", "AbA"}), {{2, 0}, {0, 0}}, 5},
      {"the top edge before a walk down", DrawGrid({"AbA", "..."}), {{0, -1}, {2, -1}}, 5},
      {"the bottom edge", DrawGrid({"bbbb", "AbbA"}), {{0, 2}, {3, 2}}, 6},
  };
  for (const auto& test : cases) {
    const auto [a, b] = MarkedPair(test.grid);
    EXPECT_EQ(FindLink(test.grid, a, b), test.corners) << test.name;
    // The corner lists do not share one direction: the walk up starts at the right tile, the top
    // edge at the left. PathCells must fit them to either end, and the count includes both tiles.
    EXPECT_EQ(PathCells(b, a, test.corners).size(), test.cells) << test.name;
  }
}

TEST(HintSearch, FollowsTheIndexAndPassesOverRemovedTiles) {
  Grid grid = DrawGrid({"aab", "ccb"});
  KindIndex index = IndexKinds(grid);
  EXPECT_EQ(FindHint(grid, index).value().first, (Cell{0, 0}));

  // The pair found is the first linkable one in index order, so reversing the index brings up c
  // instead of a.
  std::ranges::reverse(index);
  EXPECT_EQ(FindHint(grid, index).value().first, (Cell{0, 1}));

  // The index is left stale and still lists this cell. The search must notice that c has lost its
  // partner and go on to b.
  grid.Set({1, 1}, Grid::kEmpty);
  EXPECT_EQ(FindHint(grid, index).value().second, (Cell{2, 1}));

  EXPECT_FALSE(FindHint(DrawGrid({"ab", "ba"})));
}

TEST(FailedLink, IsExplainedByItsTurnsOrByWhatIsInTheWay) {
  // In the first case the route has three turns, one too many, but nothing in its way. In the
  // second the tile at (0,1) sits on the corner, so the route counts as blocked.
  const struct {
    Grid grid;
    std::vector<Cell> points;
    bool blocked;
  } cases[] = {
      {DrawGrid({"Ab", "bA"}), {{1, 1}, {1, 2}, {-1, 2}, {-1, 0}, {0, 0}}, false},
      {DrawGrid({"Abb", "bAb", "bbb"}), {{1, 1}, {0, 1}, {0, 0}}, true},
      {DrawGrid({"bbbb", "AbAb", "bbbb"}), {{2, 1}, {0, 1}}, true},
  };
  for (const auto& test : cases) {
    const auto [first, second] = MarkedPair(test.grid);
    const FailedRoute route = ExplainFailedLink(test.grid, first, second).value();
    EXPECT_EQ(route.points, test.points);
    EXPECT_EQ(route.blocked, test.blocked);
  }

  // The only way down the stairs turns at (2,1), (2,2), (3,2), (3,3) and (4,3), and for so many
  // turns no route is offered.
  const Grid stairs = DrawGrid({"######", "#A.###", "##..##", "###..#", "####A#", "######"});
  EXPECT_FALSE(ExplainFailedLink(stairs, {1, 1}, {4, 4})) << "five turns";
}

}  // namespace
}  // namespace twinpath::GameScene

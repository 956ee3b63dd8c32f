/*
 * Checks the placing, line and scoring rules of the wood block game as plain functions, on boards
 * drawn as text.
 */
#include <gmock/gmock.h>

#include "minigames/woodblock/Placement.h"
#include "minigames/woodblock/Scoring.h"

namespace twinpath::GameWoodBlock {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A '#' is a filled cell. The first row sets the width, so there must be at least one row and all
// must be equally long.
Occupancy BoardOf(const std::vector<std::string>& rows) {
  Occupancy board{static_cast<int>(rows.size()), static_cast<int>(rows.front().size()), {}};
  for (const std::string& row : rows) {
    for (const char cell : row) board.filled.push_back(cell == '#');
  }
  return board;
}

TEST(WoodBlockRules, AShapeFitsOnlyOnFreeCellsOfTheBoard) {
  const Occupancy board = BoardOf({".#..", "#...", ".##."});
  // Offsets are row and column from the anchor. The {1, -1} rules out column 0, and the filled
  // cells of the last row rule out anchors in row 1.
  const Places hook{{0, 0}, {1, -1}, {1, 0}};
  EXPECT_THAT(Anchors(board, hook), ElementsAre(Place{0, 2}, Place{0, 3}));
  EXPECT_THAT(Cover(board, hook, {0, 2}), ElementsAre(Place{0, 2}, Place{1, 1}, Place{1, 2}));
  EXPECT_THAT(Cover(board, {{0, 0}, {0, 1}}, {1, 3}), IsEmpty()) << "a row does not run on into the next";
}

TEST(WoodBlockRules, EachFullLineThroughThePlacedCellsCountsOnce) {
  // Row 2 is full too, but no placed cell lies in it, so it is not reported.
  const Occupancy board = BoardOf({"###", ".#.", "###", ".#."});
  EXPECT_THAT(FullLines(board, {{0, 0}, {0, 1}, {1, 1}}),
              ElementsAre(Places{{0, 0}, {0, 1}, {0, 2}}, Places{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
}

TEST(WoodBlockRules, ScoresAtTheEdgesOfTheirTables) {
  EXPECT_EQ(PointsFor(4, 0), 4);
  // Four cells give 4 points, and four lines add 100.
  EXPECT_EQ(PointsFor(4, 4), 104);
  EXPECT_EQ(PointsFor(5, 5), 155);
  EXPECT_EQ(BandOf(100), (Band{1, 20}));
  EXPECT_EQ(BandOf(101), (Band{21, 40}));
  EXPECT_EQ(BandOf(2000), (Band{91, 95}));
  EXPECT_EQ(BandOf(2001), (Band{96, 99}));
  EXPECT_EQ(Grouped(0), "0");
  EXPECT_EQ(Grouped(999), "999");
  EXPECT_EQ(Grouped(1234567), "1,234,567");
}

}  // namespace
}  // namespace twinpath::GameWoodBlock

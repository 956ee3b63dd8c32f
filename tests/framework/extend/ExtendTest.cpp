/*
 * Checks the small helpers for random picks, shuffling, parking nodes, number parsing, curves and
 * overlaps. Tests that need the game's random generator or its nodes use the engine fixture, while
 * parsing and geometry run as plain tests. Random results are checked by counts with wide margins,
 * the others against values worked out by hand.
 */
#include <set>

#include "framework/extend/Intersection.h"
#include "framework/extend/ListExtend.h"
#include "framework/extend/MBezier.h"
#include "framework/extend/SaveTransform.h"
#include "framework/extend/StringExtend.h"
#include "support/GameTest.h"

namespace twinpath {
namespace {

using testing::ElementsAre;
using ExtendTest = EngineTest;

TEST_F(ExtendTest, TheWeightedPickFavoursTheFirstIndexByOneDraw) {
  const std::vector weights{0, 5, 5};
  std::array<int, 3> wins{};
  for (int i = 0; i < 10'000; ++i) ++wins.at(ListExtend::_weight(weights));
  // The weights add up to 10. One draw in ten goes to index 0 despite its weight of 0, five go to
  // index 1, and four are left for index 2. The margins are about five standard deviations.
  EXPECT_NEAR(wins[0], 1000, 150);
  EXPECT_NEAR(wins[1], 5000, 250);
  // An empty list also gives 0, so the result does not prove that such an index exists.
  EXPECT_EQ(ListExtend::_weight({}), 0);
}

TEST_F(ExtendTest, ShufflingDrawsOnTheHostsSeedAndReachesEveryOrder) {
  // Generators are equal when their states are equal, so this has to come before the first draw.
  EXPECT_TRUE(MMath::Generator() == std::mt19937(game().GetHost().Seed()));
  std::vector<std::vector<int>> orders(100, {1, 2, 3});
  for (auto& order : orders) ListExtend::SortR(order);
  // Three items have 3! = 6 orders, and 100 shuffles miss one with a chance below one in a
  // million.
  EXPECT_EQ(std::set(orders.begin(), orders.end()).size(), 6u);
}

TEST_F(ExtendTest, AParkedNodeKeepsItsPlaceAndComesBack) {
  Node& root = Build(R"({"children": [
    {"name": "Bar", "at": [100, 0], "children": [{"name": "A", "at": [5, 5]}, {"name": "B"}]}, {"name": "Dim"}]})");
  Node& node = root.Child("Bar/A");
  // The constructor moves the node under Dim but keeps its world position, 100 + 5 across. Pop
  // puts it back at its old index, in front of B.
  const SaveTransform parked(node, root.Child("Dim"));
  EXPECT_EQ(node.Parent(), &root.Child("Dim"));
  EXPECT_EQ(node.WorldPosition(), Vec2(105, 5));
  parked.Pop();
  EXPECT_EQ(&root.Child("Bar").Child(0), &node);
}

TEST(NumberTexts, AreReadOrRefused) {
  using namespace StringExtend;
  // Each group yields exactly two numbers: the surplus 9 is ignored, whereas a missing number is
  // an error below.
  EXPECT_THAT(ToInt("0|100, 2|-1|9", 2, ',', '|'), ElementsAre(ElementsAre(0, 100), ElementsAre(2, -1)));
  EXPECT_THAT(ToVector2("(1,2)|(-3.5, 4)", '|'), ElementsAre(Vec2(1, 2), Vec2(-3.5, 4)));
  for (const char* text : {"1", "1|", "1|2,", "1|2x", "1|2.5", "1|99999999999"}) {
    EXPECT_THROW(ToInt(text, 2, ',', '|'), DataError) << text;
  }
  for (const char* text : {"", "(1)", "(1,nan)"}) EXPECT_THROW(ToVector2(text), DataError) << text;
}

TEST(Geometry, CurvesAndOverlaps) {
  // The second point is an offset from the start, so the control is (2,4). Halfway, x is 0.25*2 +
  // 0.5*2 + 0.25*6 = 3 and y is 0.5*4 = 2.
  EXPECT_THAT(MBezier::CreatorBy({2, 0}, {0, 4}, {6, 0}, 2), ElementsAre(Vec2(2, 0), Vec2(3, 2), Vec2(6, 0)));
  EXPECT_EQ(MBezier::GetPoint(0.5f, {0, 0}, {0, 8}, {8, 8}, {8, 0}), Vec2(4, 6));

  using Util::Intersection::RectPolygon;
  const std::vector<Vec2> triangle{{0, 0}, {10, 0}, {0, 10}};
  EXPECT_TRUE(RectPolygon({{1, 1}, {2, 2}}, triangle));
  EXPECT_TRUE(RectPolygon({{-1, -1}, {11, 11}}, triangle));
  // A bar right through the triangle, with no corner of either shape inside the other, so testing
  // corners alone would miss it.
  EXPECT_TRUE(RectPolygon({{-5, 4}, {15, 5}}, triangle));
  // This lies within the triangle's bounding box but beyond its slanted side, where x + y is 10.
  EXPECT_FALSE(RectPolygon({{6, 6}, {9, 9}}, triangle));
}

}  // namespace
}  // namespace twinpath

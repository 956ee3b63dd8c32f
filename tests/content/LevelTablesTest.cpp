/*
 * Checks the shipped JSON level tables against the rules the game relies on, partly by running the
 * real grid, path and hint code on them. Small helpers turn a table row into its shape, the
 * shape's slots and the mechanics in use, and the tests walk whole tables with them. Levels and
 * image sets are numbered from 1 while JSON arrays start at 0, so lookups by number subtract one.
 * Nothing is kept between helper calls: each one reads and parses its file again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "linkgame/rules/AStar.h"
#include "linkgame/rules/Hint.h"
#include "linkgame/rules/Kind.h"
#include "linkgame/rules/Link.h"

namespace twinpath::GameScene {
namespace {

using Json = nlohmann::json;
using Numbers = std::vector<int>;

constexpr int kHoleSlot = 1;
constexpr int kStoneSlot = 2;
constexpr int kFuseSeconds = 100;
constexpr int kFirstEndlessShape = 10001;
constexpr int kLastEndlessShape = 10195;

Json ReadTable(const std::string& name) {
  // A file that is missing or malformed makes the parse throw, which gtest reports as a failure of
  // the running test.
  return Json::parse(std::ifstream(TWINPATH_ASSETS_DIR "/data/Json/" + name + ".json"));
}

Json ReadShape(int id) { return ReadTable("Shapes/Shape" + std::to_string(id)); }

Numbers SlotsOf(const Json& shape) { return shape.at("datas").get<Numbers>(); }

// A level row holds only the id of its shape, so the answer has to come from the shape's own file.
bool HasSlot(const Json& level, int slot) {
  return std::ranges::count(SlotsOf(ReadShape(level.at("shapeid"))), slot) > 0;
}

// A direction counts only when its key is there and true. The mechanics found by key in
// Mechanics() count on presence alone, whatever the value.
bool Slides(const Json& level) {
  return std::ranges::any_of(std::array{"up", "down", "left", "right"},
                             [&](const char* direction) { return level.value(direction, false); });
}

struct Mechanic {
  const char* name;
  /// The level whose tutorial explains it, and the type of the challenge that is about it.
  int firstLevel;
  int challengeType;
  std::function<bool(const Json& level)> isIn;
};

std::vector<Mechanic> Mechanics() {
  // The lambda keeps the bare pointer, which stays valid because the callers pass string literals.
  const auto field = [](const char* key) { return [key](const Json& level) { return level.contains(key); }; };
  return {{"stones", 7, 4, [](const Json& level) { return HasSlot(level, kStoneSlot); }},
          {"sliding", 9, 1, Slides},
          {"covers", 12, 3, field("blindfold")},
          {"bombs", 14, 2, field("boom")},
          {"layers", 18, 7, field("multilayer")},
          {"hammers", 22, 8, field("props")},
          {"refills", 24, 5, field("recover")},
          {"countdown", 27, 6, field("countdown")}};
}

Grid ReadFixedLayout(int level) {
  const Json shape = ReadShape(ReadTable("cfgLevels").at(level - 1).at("shapeid"));
  const Numbers pictures = ReadTable("CustomLevel" + std::to_string(level)).get<Numbers>();
  // A picture must stand exactly where the slot is 0. Picture 5 on slot 0 passes, but picture 5 on
  // a stone fails, and so does picture 0 on slot 0. Lists of different lengths are unequal too.
  EXPECT_TRUE(std::ranges::equal(
      pictures, SlotsOf(shape),
      [](int picture, int slot) { return picture < kPicturesPerPack && (picture > 0) == (slot == 0); }))
      << "level " << level << " does not fill its shape";
  // Reached even when the check above failed, since EXPECT only records the failure.
  return {shape.at("row"), shape.at("col"), pictures};
}

TEST(ShippedLevels, ShapesFitTheScreenHoldWholePairsAndWallNothingIn) {
  // A set, because several rows may use one shape and each shape needs checking once. The endless
  // range alone gives 195 ids.
  std::set<int> ids;
  for (int id = kFirstEndlessShape; id <= kLastEndlessShape; ++id) ids.insert(id);
  for (const char* table : {"cfgLevels", "cfgChallengeLevels"}) {
    for (const Json& level : ReadTable(table)) ids.insert(level.at("shapeid").get<int>());
  }

  // Holds whole documents, so two shapes are the same only if every field of their JSON agrees.
  std::set<Json> seen;
  for (const int id : ids) {
    SCOPED_TRACE(id);
    const Json shape = ReadShape(id);
    EXPECT_TRUE(seen.insert(shape).second) << "another shape is the same";
    // Only stones are placed here. Slots for tiles and holes stay as the new grid has them, so the
    // path search below is hindered by stones alone.
    Grid stones(shape.at("row"), shape.at("col"));
    EXPECT_LE(stones.Width(), 8);
    EXPECT_LE(stones.Height(), 11);

    const Numbers slots = SlotsOf(shape);
    // Must stop the test, because the loop below indexes the slots by the grid's size.
    ASSERT_EQ(std::ssize(slots), stones.Size());
    const auto tiles = std::ranges::count(slots, 0);
    // Tiles leave in pairs: 14 can be cleared, while 15 would always strand one.
    EXPECT_TRUE(tiles > 0 && tiles % 2 == 0) << tiles << " tiles";
    for (int i = 0; i < stones.Size(); ++i) {
      ASSERT_TRUE(slots[i] >= 0 && slots[i] <= kStoneSlot);
      if (slots[i] == kStoneSlot) stones.Set(stones.CellAt(i), Grid::kStone);
    }
    for (const Cell cell : stones.FreeCells()) {
      // The target is outside the board, so an empty path means that stones shut this cell in.
      EXPECT_FALSE(PathFind::AStar::GetPath(stones, cell, {-1, -1}).empty()) << cell.x << "," << cell.y;
    }
  }
}

TEST(ShippedLevels, ImageSetsCoverTheEndlessLevelsAndUseEveryPack) {
  const Json sets = ReadTable("cfgAtlas");
  EXPECT_GE(sets.size(), 156u);
  std::set<int> used;
  for (const Json& set : sets) {
    const Numbers packs = set.at("packid").get<Numbers>();
    ASSERT_FALSE(packs.empty());
    // The two lists run in parallel, with one count for each pack.
    EXPECT_EQ(set.at("count").size(), packs.size()) << set;
    // A pack named twice would make the set smaller than the list.
    EXPECT_EQ(std::set(packs.begin(), packs.end()).size(), packs.size()) << set;
    for (const int count : set.at("count")) EXPECT_TRUE(count > 0 && count <= kPicturesPerPack) << set;
    used.insert(packs.begin(), packs.end());
  }
  Numbers allPacks(46);
  std::iota(allPacks.begin(), allPacks.end(), 1);
  // The set hands its numbers over in order, so this compares with 1 to 46 directly. It fails for
  // a pack that no set uses and also for a number outside that range.
  EXPECT_EQ(Numbers(used.begin(), used.end()), allPacks);
}

TEST(ShippedLevels, EveryRowIsAWholeLevelThatDiffersFromItsNeighbour) {
  const Json sets = ReadTable("cfgAtlas");
  EXPECT_EQ(ReadTable("cfgLevels").size(), 300u);
  // A std::string rather than a pointer, so that the comparisons with "cfgLevels" below compare
  // the text.
  for (const std::string name : {"cfgLevels", "cfgChallengeLevels"}) {
    const Json table = ReadTable(name);
    const auto packsOf = [&](const Json& level) {
      return sets.at(level.at("atlasid").get<int>() - 1).at("packid").get<Numbers>();
    };
    for (int row = 1; row <= std::ssize(table); ++row) {
      const Json& level = table[row - 1];
      SCOPED_TRACE(level.dump());
      // Rows 1 and 2 of the main table must have no positive time. Every other row, challenges
      // included, must have one.
      const bool showsNoClock = name == "cfgLevels" && row <= 2;
      EXPECT_EQ(level.at("time").get<int>() > 0, !showsNoClock);
      EXPECT_GT(level.at("score").get<int>(), 0);
      // With a fuse of 100 seconds, a time of 100 is refused and 101 passes. Challenge rows and
      // rows with a countdown are exempt.
      if (name == "cfgLevels" && level.contains("boom") && !level.contains("countdown")) {
        EXPECT_GT(level.at("time").get<int>(), kFuseSeconds) << "its bomb could never go off";
      }
      // Row 18 may name rows 1 to 17 of its own table, but not itself or a later one. A row
      // without the key gives an empty list and skips the loop.
      for (const int layer : level.value("multilayer", Numbers{})) {
        EXPECT_TRUE(layer >= 1 && layer < row)
            << "a layer is an earlier row, so it brings nothing unexplained";
      }
      // The default is three zeros, so a row without the key passes and one that has it must list
      // exactly three numbers.
      for (const char* triple : {"recover", "props"}) EXPECT_EQ(level.value(triple, Numbers(3)).size(), 3u);

      if (row == 1) continue;
      const Json& before = table[row - 2];
      EXPECT_NE(level.at("shapeid"), before.at("shapeid"));
      // Neighbours may not share even one pack. Only the row directly before is compared, so a
      // pack may return two rows later.
      for (const int pack : packsOf(level)) EXPECT_EQ(std::ranges::count(packsOf(before), pack), 0);
    }
  }
}

TEST(ShippedLevels, EachMechanicFirstComesAloneOnItsTutorialLevelAndKeepsReturning) {
  const Json levels = ReadTable("cfgLevels");
  const std::vector<Mechanic> mechanics = Mechanics();
  for (const Mechanic& mechanic : mechanics) {
    SCOPED_TRACE(mechanic.name);
    Numbers numbers;
    int alone = 0;
    for (int number = 1; number <= std::ssize(levels); ++number) {
      const Json& level = levels[number - 1];
      if (!mechanic.isIn(level)) continue;
      numbers.push_back(number);
      // The count includes the mechanic itself, so 1 means that the level has no other.
      alone +=
          std::ranges::count_if(mechanics, [&](const Mechanic& other) { return other.isIn(level); }) == 1;
      // Checked at each level that has the mechanic, so it already fails at the first one if
      // another mechanic is there too.
      ASSERT_GT(alone, 0);
    }
    // Also guards front() and back() below, which need a list that is not empty.
    ASSERT_GE(numbers.size(), 20u);
    EXPECT_EQ(numbers.front(), mechanic.firstLevel);
    EXPECT_GT(numbers.back(), 280);
    // At least two levels have the mechanic alone, and at least one mixes it with another.
    EXPECT_TRUE(alone >= 2 && alone < std::ssize(numbers)) << alone << " times alone";
  }
  // Index 4 is level 5, and index 14 below is level 15.
  EXPECT_TRUE(HasSlot(levels[4], kHoleSlot));
  EXPECT_TRUE(levels[14].contains("boom")) << "the magic stick's tutorial needs a bomb";
}

TEST(ShippedLevels, ChallengesNameTheirOwnSixLevelsAndKeepToTheirTheme) {
  // Levels that no challenge has named yet, by id. A failed emplace means that two rows share an
  // id.
  std::map<int, Json> unclaimed;
  for (const Json& level : ReadTable("cfgChallengeLevels")) {
    EXPECT_TRUE(unclaimed.emplace(level.at("id").get<int>(), level).second) << level;
  }

  std::map<int, int> challengesByMode;
  std::set<int> ids;
  for (const Json& challenge : ReadTable("cfbt_Challenge")) {
    SCOPED_TRACE(challenge.dump());
    ++challengesByMode[challenge.at("isHellMode").get<int>()];
    EXPECT_TRUE(challenge.at("id") > 0 && ids.insert(challenge.at("id").get<int>()).second);

    int count = 0;
    std::istringstream levelIds(challenge.at("lvIds").get<std::string>());
    // Splits a text such as "7|8|9" at the bars, adding one to the count for each id.
    for (std::string id; std::getline(levelIds, id, '|'); ++count) {
      // Taking the level out of the map makes a second claim on it fail, just as an unknown id
      // does.
      const auto level = unclaimed.extract(std::stoi(id));
      ASSERT_FALSE(level.empty()) << id;
      for (const Mechanic& mechanic : Mechanics()) {
        // Reads as "if the challenge is about this mechanic, the level has it". Mechanics of other
        // types pass untested.
        EXPECT_TRUE(challenge.at("type") != mechanic.challengeType || mechanic.isIn(level.mapped())) << id;
      }
    }
    EXPECT_EQ(count, 6);
    EXPECT_EQ(challenge.at("lvNum"), count);
  }
  // A mode that never came up is created here as 0, so it fails the check.
  EXPECT_GE(challengesByMode[0], 6);
  EXPECT_GE(challengesByMode[1], 5);
}

TEST(ShippedLevels, FixedLayoutsClearWithoutAShuffle) {
  for (const int level : {1, 2, 3}) {
    Grid grid = ReadFixedLayout(level);
    // With one pair of each kind, the order of play cannot spoil a board.
    for (const auto& tiles : IndexKinds(grid)) EXPECT_EQ(tiles.size(), 2u);
    // Each turn takes two tiles away, so the loop ends either on a cleared board or on one with no
    // link left. The check after it tells the two apart.
    while (const auto hint = FindHint(grid)) {
      grid.Set(hint->first, Grid::kEmpty);
      grid.Set(hint->second, Grid::kEmpty);
    }
    EXPECT_TRUE(grid.TileCells().empty()) << "level " << level;
  }
}

TEST(ShippedLevels, TheFirstLessonLinksEachPairWithTheCornersItTeaches) {
  // What each step of the first level's lesson says of the link that the player makes next.
  const std::map<std::string, std::size_t> kCornersTaught{
      {"Tutorial.Twins", 0}, {"Tutorial.Far", 0}, {"Tutorial.Corner", 1}, {"Tutorial.Corners", 2}};
  Grid grid = ReadFixedLayout(1);
  std::set<std::size_t> shown;
  for (const Json& step : Json::parse(std::ifstream(TWINPATH_ASSETS_DIR "/data/Tutorials/FirstLinks.json"))) {
    if (step.at("type") != "TouchSlot") continue;
    const std::string text = step.at("hint").at("text");
    SCOPED_TRACE(text);
    const Numbers slots = step.at("slots");
    const Cell first = grid.CellAt(slots.front());
    const Cell last = grid.CellAt(slots.back());
    ASSERT_TRUE(grid.HasTile(first) && grid.At(first) == grid.At(last));
    const auto corners = FindLink(grid, first, last);
    ASSERT_TRUE(corners.has_value());
    // A text that is not in the table makes at() throw, so a new lesson step must be added there
    // as well.
    EXPECT_EQ(corners->size(), kCornersTaught.at(text));
    shown.insert(corners->size());
    // The pair goes before the next step is read, because later links may run through the cells it
    // frees.
    grid.Set(first, Grid::kEmpty);
    grid.Set(last, Grid::kEmpty);
  }
  EXPECT_EQ(shown, (std::set<std::size_t>{0, 1, 2}));
}

}  // namespace
}  // namespace twinpath::GameScene

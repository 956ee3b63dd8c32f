/*
 * Feeds the level tables with downloaded files and checks which are accepted, then checks the
 * levels generated once the table runs out. A file written under Json/ stands in for a download
 * and takes effect at the next Load, which re-reads both tables into the one shared LevelMgr. A
 * refused table shows by the shipped number of levels coming back.
 */
#include "linkgame/levels/LevelMgr.h"

#include "framework/loading/File.h"
#include "framework/loading/LoadMgr.h"
#include "framework/registry/Global.h"
#include "linkgame/levels/LevelTables.h"
#include "support/GameTest.h"

namespace twinpath {
namespace {

using testing::ElementsAre;

class LevelMgrTest : public EngineTest {
 protected:
  // Reads the atlas table first, since the level rows refer to atlases by id.
  LevelMgr& Load() {
    LevelMgr& levels = Global::pLevel();
    levels.LoadAtlasTable();
    levels.LoadLevelTable();
    return levels;
  }
};

TEST_F(LevelMgrTest, AFaultyDownloadGivesWayToTheShippedTable) {
  const size_t shipped = Load().ayLevels.size();
  // Shape 9001 holds an odd three entries, and 9002 lists two entries for 3 x 2 cells. Rows in the
  // list below point at both.
  Util::File::WriteFile("Json/Shapes/Shape9001.json", R"({"row": 3, "col": 1, "datas": [0, 0, 0]})");
  Util::File::WriteFile("Json/Shapes/Shape9002.json", R"({"row": 3, "col": 2, "datas": [0, 0]})");
  // Among these are ids at the limits of int: -2147483648 has no positive counterpart, and
  // 10000000000 does not fit at all.
  for (const char* table : {
           "[",
           "[]",
           R"([{"atlasid": 0, "shapeid": 1}])",
           R"([{"atlasid": 9999, "shapeid": 1}])",
           R"([{"atlasid": 1, "shapeid": 9000}])",
           R"([{"atlasid": 1, "shapeid": 9001}])",
           R"([{"atlasid": 1, "shapeid": 9002}])",
           R"([{"atlasid": 1, "shapeid": 1, "multilayer": [2]}])",
           R"([{"atlasid": 1, "shapeid": 1, "recover": [3]}])",
           R"([{"atlasid": 1, "shapeid": -2147483648}])",
           R"([7, {"atlasid": 1, "shapeid": 10000000000}])",
           R"({"atlasid": 1, "shapeid": 1})",
       }) {
    Util::File::WriteFile("Json/cfgLevels.json", table);
    EXPECT_EQ(Load().ayLevels.size(), shipped) << table;
    // The loading screen reads the tables ahead, and a faulty download must not stop it there either.
    LoadMgr::ReadAhead ahead;
    EXPECT_NO_THROW(LevelTables::ReadAhead(ahead)) << table;
    EXPECT_EQ(Load().ayLevels.size(), shipped) << table;
  }

  // One atlas row is too few, so the shipped atlases stay in use, while the two sound level rows
  // replace the shipped levels.
  Util::File::WriteFile("Json/cfgAtlas.json", R"([{"packid": [1], "count": [5]}])");
  Util::File::WriteFile("Json/cfgLevels.json",
                        R"([{"atlasid": 1, "shapeid": 1}, {"atlasid": 2, "shapeid": 2, "multilayer": [1]}])");
  const LevelMgr& levels = Load();
  EXPECT_GE(levels.ayAtlas.size(), LevelTables::kEndRandomAtlas - 1);
  ASSERT_EQ(levels.ayLevels.size(), 2);
  // The level's own 2 goes in front of the extra layer 1 that its row lists.
  EXPECT_THAT(levels.ayLevels[1]->multilayer, ElementsAre(2, 1));
}

TEST_F(LevelMgrTest, PastTheTableLevelsAreGeneratedWithTimeForTheirRules) {
  LevelMgr& levels = Load();
  // One past the last index, which makes InitLevelData turn to pRandLv.
  levels.SetnCurLv(std::ssize(levels.ayLevels));
  for (int draw = 0; draw < 20; ++draw) {
    levels.SetRootLevelData();
    levels.InitLevelData();
    ASSERT_EQ(levels.pCurLv, levels.pRandLv);
    const LevelData& level = *levels.pCurLv;
    // With a score of 40 and 60 entries in datas the plain time is 2 * 100 - 40 = 160. Two slides
    // up add 10 and a boom of 2 adds 30, giving 200. A boom outside 0 to 3 makes at() throw.
    const int plain = 2 * (level.score + std::ssize(level.shape->datas)) - 40;
    const int forSliding = 5 * (level.up + level.down + level.left + level.right);
    EXPECT_EQ(level.time - plain - forSliding, std::vector({0, 10, 30, 50}).at(level.boom));
  }
}

TEST(LevelDataTest, RefillsFollowEveryIntervalUntilTheyAreUsedUp) {
  LevelData level;
  level.recover = {3, 4, 2};
  level.InitRecover();
  std::vector<int> refilledAfter;
  for (int pair = 1; pair <= 12; ++pair) {
    if (level.ModifyRecover()) refilledAfter.push_back(pair);
  }
  // Refills come after every third pair but only twice, so pairs 9 and 12 bring none.
  EXPECT_THAT(refilledAfter, ElementsAre(3, 6));
}

}  // namespace
}  // namespace twinpath

#include <map>

#include "framework/storage/StorageMgr.h"
#include "support/LevelTest.h"

namespace twinpath {
namespace {

using FirstLevels = LevelTest;

TEST_F(FirstLevels, AFreshInstallIsPlayedThroughLevelThirtyByTaps) {
  game().Tap("Agree");
  game().Tap("StartBtn");
  AwaitScreen(game(), "MainScene");

  std::map<std::string, std::vector<int>> levelsOf;
  Playthrough player(game());
  player.onDialog = [&](const std::string& name) { levelsOf[name].push_back(Global::pLevel().nCurLv() + 1); };
  std::vector<std::string> screens;
  player.Until([&screens] {
    if (screens.empty() || screens.back() != CurrentScreen()) screens.push_back(CurrentScreen());
    return IsBoardReady() && Global::pLevel().IsNormalLevel(30);
  });
  EXPECT_THAT(screens,
              testing::ElementsAre("MainScene", "GameScene", "MainScene", "StarMapScene", "GameScene"));

  const std::pair<const char*, int> kShownOnce[] = {
      {"HolesLesson", 5},      {"StonesLesson", 7},       {"SlidingLesson", 9},   {"CoversLesson", 12},
      {"BombsLesson", 14},     {"LayersLesson", 18},      {"HammersLesson", 22},  {"RefillsLesson", 24},
      {"CountdownLesson", 27}, {"UnlockPartyDialog", 16}, {"ChallengeDialog", 26}};
  for (const auto& [dialog, level] : kShownOnce) EXPECT_EQ(levelsOf[dialog], std::vector{level}) << dialog;
  EXPECT_FALSE(levelsOf["CurrencyRewardDialog"].empty());
  EXPECT_TRUE(StorageMgr::GetBool("StarMapTeacher"));

  std::vector<std::string> propsTaught;
  for (const Json& use : AnalyticsEvents("Item_Use")) propsTaught.push_back(use["ItemType"].AsString());
  EXPECT_THAT(propsTaught, testing::ElementsAre("Hint", "Refresh", "Atlas", "MagicStick"));

  game().Restart();
  EnterMainScreen(game());
  EXPECT_EQ(Storage::MaxLevel(), 30);
  EXPECT_EQ(DB::AchUser().D().winNum, 29);  // the first level has no win dialog
  EXPECT_EQ(DB::AchUser().D().loseNum, 0);
  EXPECT_TRUE(DB::AmuPark().D().unlock && DB::Challenge().D().unlock);

  player.UntilLevel(30);
  EXPECT_FALSE(levelsOf["SiginRewardDialog"].empty());
}

}  // namespace
}  // namespace twinpath

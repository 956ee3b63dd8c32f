/*
 * Plays the ranking dialog through the game's screens and compares its rows with scores worked out
 * by hand. The fixture sets the clock, launches the game and swaps in a table of two rivals, then
 * the tests open the dialog, switch tabs and read the rows back as text. Scores are kept across
 * launches, so the order of launches within a test matters. The last two tests leave the dialog
 * aside and check the growth rule and the shipped tables directly.
 */
#include <set>

#include "engine/ui/Text.h"
#include "framework/registry/Global.h"
#include "mainscreen/rankings/RankingMgr.h"
#include "mainscreen/starmap/StarMapMgr.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/Storage.h"
#include "support/GameTest.h"

namespace twinpath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each passed level brings three stars here, so the player starts with 36 in the star list.
constexpr int kLevelsPassed = 12;

/// The 2nd of this month is a Monday.
DateTime March(int day, int hour = 12) { return {2026, 3, day, hour}; }

class Rankings : public GameTest {
 protected:
  /// Starts the game on that day, with rivals who gain exactly one star a day.
  void LaunchOn(DateTime now) {
    game().SetClock(now);
    game().Restart();
    game().Set("User_LocalName", "Robin");
    StartAtMainScreen(game(), kLevelsPassed);
    // The table is swapped once the main screen is up but before the dialog opens, so the rows a
    // test reads come from these two rivals.
    for (Ranking::Manager* ranking : {&RankingMgr::I().mgrStar, &RankingMgr::I().mgrWeek}) {
      ranking->cfg = {{"Ada", "Ben"}, {50, 0}, {0}, {1}, {1}, {1}};
    }
  }

  void Open() {
    game().Tap("RankingBtn");
    AwaitDialog(game(), "RankingListDialog");
  }

  /// The rows on screen, each as "place name score".
  std::vector<std::string> Rows() {
    game().Wait(0.2f);
    std::vector<Node*> cells;
    for (Node& item : game().FindNode("RankingListDialog/Panel/List/Content")->Children()) {
      // Cells that are switched off are not on screen and would add stale rows.
      if (item.Child("Root").IsActiveInScene()) cells.push_back(&item.Child("Root"));
    }
    // The order of the children need not be the order on screen, so the cells are sorted from the
    // highest position down and the first row is first place.
    std::ranges::sort(cells, std::greater(), [](const Node* cell) { return cell->WorldPosition().y; });
    std::vector<std::string> rows;
    for (Node* cell : cells) rows.push_back(Read(*cell));
    return rows;
  }

  std::vector<std::string> Page(std::string_view tab) {
    game().Tap(tab);
    return Rows();
  }

  std::string PlayerRow() { return Read(*game().FindNode("RankingListDialog/Panel/Player")); }

  static std::string Read(Node& cell) {
    const auto text = [&cell](const char* name) { return cell.Child(name).Get<Text>().Value(); };
    return text("Place") + " " + text("Name") + " " + text("Score");
  }
};

TEST_F(Rankings, APlayerWithoutANameMustEnterOneFirst) {
  StartAtMainScreen(game(), 0);
  game().Tap("RankingBtn");
  AwaitDialog(game(), "SetNameDialog");
  game().Back();
  AwaitClosed(game(), "SetNameDialog");
  EXPECT_THAT(OpenDialogs(), IsEmpty());

  game().Tap("RankingBtn");
  AwaitDialog(game(), "SetNameDialog");
  game().Type("Robin");
  game().Tap("SetNameDialog/Panel/TrueBtn");
  AwaitDialog(game(), "RankingListDialog");
  EXPECT_EQ(PlayerRow(), "100. Robin 0");

  // The swipes run to the end of the list, where a player without stars stands behind 99 rivals.
  for (int swipe = 0; swipe < 18; ++swipe) game().Drag({{360, 960}, {360, 600}, {360, 320}});
  game().Wait(1);
  EXPECT_EQ(Rows().back(), "100. Robin 0");
  // The list has 100 rows but fewer than 12 cells, so cells must be reused while it scrolls.
  EXPECT_LT(game().FindNode("RankingListDialog/Panel/List/Content")->ChildCount(), 12);
}

TEST_F(Rankings, BothGoOnAcrossTheEndOfAWeekAndARestart) {
  LaunchOn(March(4));
  Global::pStarMapMgr().SetStar(kLevelsPassed, 2);
  Open();
  // Ada's 50 and Ben's 0 have each grown by one for this day, and the player's 36 stars rose by
  // the 2 just set.
  EXPECT_THAT(Rows(), ElementsAre("1. Ada 51", "2. Robin 38", "3. Ben 1"));
  // The 4th is a Wednesday, the third day of the week, so the week adds three steps: 50 + 3 and 0
  // + 3.
  EXPECT_THAT(Page("WeekTab"), ElementsAre("1. Ada 53", "2. Ben 3", "3. Robin 2"));
  EXPECT_EQ(PlayerRow(), "3. Robin 2");
  EXPECT_THAT(Page("StarTab"), ElementsAre("1. Ada 51", "2. Robin 38", "3. Ben 1"));
  EXPECT_EQ(PlayerRow(), "2. Robin 38");

  // Days away count for the week only, and the second look on Sunday changes nothing.
  for (const int hour : {0, 20}) {
    LaunchOn(March(8, hour));
    Open();
    // Four days have passed, yet the star list takes one step only, from 51 to 52.
    EXPECT_EQ(Rows().front(), "1. Ada 52");
    EXPECT_THAT(Page("WeekTab"), ElementsAre("1. Ada 57", "2. Ben 7", "3. Robin 2"));
  }

  // The dialog stays closed on the 9th, so the star list takes no step for that day and shows 53
  // on the 10th. The week has restarted, and Tuesday gives 50 + 2.
  LaunchOn(March(9));
  LaunchOn(March(10));  // last week's score must not come back
  Open();
  EXPECT_EQ(Rows().front(), "1. Ada 53");
  EXPECT_THAT(Page("WeekTab"), ElementsAre("1. Ada 52", "2. Ben 2", "3. Robin 0"));
}

TEST_F(Rankings, TheWeekAlsoTurnsWhileTheMainScreenIsUp) {
  LaunchOn(March(8, 23));
  Global::pStarMapMgr().SetStar(kLevelsPassed, 3);
  Open();
  EXPECT_THAT(Page("WeekTab"), ElementsAre("1. Ada 57", "2. Ben 7", "3. Robin 3"));
  // Midnight passes without a restart. Leaving the week tab and coming back must rebuild its list
  // for Monday, with one step for each rival and nothing for the player.
  game().SetClock(March(9, 0));
  game().Tap("StarTab");
  EXPECT_THAT(Page("WeekTab"), ElementsAre("1. Ada 51", "2. Ben 1", "3. Robin 0"));
}

TEST_F(Rankings, AStoredListIsCutOrCompletedToFitTheTable) {
  LaunchOn(March(2));
  // Stored scores belong to rivals by position. The third has no rival and is dropped, while 5 and
  // 6 grow to Ada's 6 and Ben's 7. The week list lacks Ben, who starts from the table's 0 and
  // reaches 1.
  Storage::SetRankingStarLocalData({5, 6, 700});
  Storage::SetRankingWeekLocalData({5});
  Open();
  EXPECT_THAT(Rows(), ElementsAre("1. Robin 36", "2. Ben 7", "3. Ada 6"));
  EXPECT_THAT(Page("WeekTab"), ElementsAre("1. Ada 6", "2. Ben 1", "3. Robin 0"));
}

TEST_F(Rankings, ARivalTakesTheStepOfTheHighestTierThatItReachesAndWins) {
  const Ranking::Configuration tiers{{}, {}, {10, 20, 30}, {1, 1, 0}, {1, 5, 9}, {1, 5, 9}};
  game().Step();
  ASSERT_TRUE(tiers.IsSound());
  // A score of 9 is below the first tier and stays. At 30 the top tier has no chance of winning,
  // so the tier from 20 applies and adds 5.
  for (const auto& [score, grown] : {std::pair(9, 9), {10, 11}, {20, 25}, {30, 35}}) {
    EXPECT_EQ(tiers.Grow(score), grown);
  }
  EXPECT_FALSE((Ranking::Configuration{{"Ada"}, {}, {}, {}, {}, {}}.IsSound()));
  EXPECT_FALSE((Ranking::Configuration{{}, {}, {0}, {1}, {2}, {1}}.IsSound()));
}

TEST_F(Rankings, TheShippedRivalsLetADailyPlayerClimb) {
  StartAtMainScreen(game(), 0);
  const auto placeAfter = [](const Ranking::Configuration& cfg, int days, int starsADay) {
    std::vector<int> scores = cfg.stars;
    for (int day = 0; day < days; ++day) {
      for (int& score : scores) score = cfg.Grow(score);
    }
    // A rival with an equal score is placed ahead of the player, so a tie never flatters the
    // result.
    return 1 + std::ranges::count_if(scores, [=](int score) { return score >= days * starsADay; });
  };
  const Ranking::Configuration &star = RankingMgr::I().mgrStar.cfg, &week = RankingMgr::I().mgrWeek.cfg;
  for (const auto* cfg : {&star, &week})
    EXPECT_EQ(std::set(cfg->names.begin(), cfg->names.end()).size(), 99u);

  // Six levels a day are about 15 stars.
  EXPECT_GT(placeAfter(star, 1, 15), 80);
  EXPECT_LT(placeAfter(star, 14, 15), 60);
  EXPECT_LE(placeAfter(star, 75, 15), 3);
  EXPECT_GT(placeAfter(week, 7, 5), 30);
  EXPECT_LE(placeAfter(week, 7, 15), 10);
  EXPECT_EQ(placeAfter(week, 7, 25), 1);
}

}  // namespace
}  // namespace twinpath

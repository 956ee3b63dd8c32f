/*
 * Follows a timed challenge from the choice of its period to its stars, maps and chests. The clock
 * is set by hand and Reset then starts the period that belongs to that date, while Init takes up
 * what was stored. Saved values are therefore written before Load and Init run. The last test
 * checks the shipped map table itself rather than any behaviour.
 */
#include "linkgame/challenge/ChallengeMgr.h"

#include <deque>
#include <glm/geometric.hpp>

#include "drive/ChallengeSave.h"
#include "framework/extend/StringExtend.h"
#include "framework/loading/LoadMgr.h"
#include "framework/registry/Global.h"
#include "linkgame/challenge/Rotation.h"
#include "mainscreen/tables/DataCfg.h"
#include "support/RecordsTest.h"

namespace twinpath::Challenge {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using ChallengeMgrTest = RecordsTest;

ChallengeMgr& Mgr() { return Global::pChallenge(); }

TEST(ChallengeRotation, EachPassThroughTheHellChallengesStartsThreeFurtherOn) {
  std::vector<int> rows;
  // A challenge lasts two days, so days 0 to 8 make up the first pass over five rows, 0 to 4. Day
  // 10 opens the second pass at row 3, which then wraps: 3, 4, 0, 1, 2.
  for (int day = 0; day < 20; day += 2) rows.push_back(Rotation::HellIndex(day, 5));
  EXPECT_THAT(rows, ElementsAre(0, 1, 2, 3, 4, 3, 4, 0, 1, 2));
}

TEST_F(ChallengeMgrTest, ThePeriodFollowsFromTheDate) {
  struct Case {
    DateTime now;
    int challenge;
    DateTime end;
  };
  Load();
  // The end is the midnight that opens the next period, so 28 September at 23:00 still belongs to
  // challenge 1. 13 October is eight periods after 27 September and brings challenge 1 round
  // again.
  for (const auto& [now, challenge, end] :
       {Case{{2020, 9, 27, 8}, 1, {2020, 9, 29}}, Case{{2020, 9, 28, 23}, 1, {2020, 9, 29}},
        Case{{2020, 9, 29}, 2, {2020, 10, 1}}, Case{{2020, 10, 13}, 1, {2020, 10, 15}}}) {
    game().SetClock(now);
    Mgr().SetId(0);
    Mgr().Reset();
    EXPECT_EQ(Mgr().cfg->id, challenge) << now.ToString();
    EXPECT_EQ(Mgr().RefreshTime(), end) << now.ToString();
    EXPECT_EQ(Mgr().GetTimeRemaining(), end.SecondsSince(now));
  }
  // Without a Reset the old end still holds and lies in the past; the remaining time stops at 0
  // instead of going negative.
  game().SetClock({2021, 1, 1});
  EXPECT_EQ(Mgr().GetTimeRemaining(), 0);
}

TEST_F(ChallengeMgrTest, NeverDrawsOneOfTheLastFiveMapsNorTheFirstChest) {
  Load();
  std::deque<int> recent;
  for (int period = 0; period < 40; ++period) {
    game().SetClock(options.now.AddDays(2 * period));
    Mgr().Reset();
    // Compared before the new map is added, so recent holds just the draws that came earlier,
    // oldest first and five at most.
    EXPECT_THAT(recent, Not(Contains(Mgr().PosId())));
    recent.push_back(Mgr().PosId());
    if (recent.size() > 5) recent.pop_front();
    EXPECT_THAT(Mgr().UsedPosId(), testing::ElementsAreArray(recent));

    EXPECT_THAT((std::vector{2, 3, 4}), Contains(Mgr().chestCfg->id));
    Mgr().BecomeHellMode();
    EXPECT_THAT((std::vector{6, 7, 8}), Contains(Mgr().chestCfg->id));
  }
}

TEST_F(ChallengeMgrTest, LevelsClearedWithoutStarsGetThreeAndOnlyBetterRatingsCount) {
  ChallengeSave{}.Write(game());
  game().Set(GEnum::Challenge::MAXLV, 2);
  Load();
  Mgr().Init();
  // Levels count from 0 here. Init has given levels 0 and 1 three stars, so a 2 for level 1
  // changes nothing, level 2 takes its 2, and level 6 lies past the six entries and is ignored.
  Mgr().SetStar(1, 2);
  Mgr().SetStar(2, 2);
  Mgr().SetStar(6, 3);
  EXPECT_EQ(game().Get(GEnum::Challenge::STARNUM), Json("[3,3,2,0,0,0]"));
}

TEST_F(ChallengeMgrTest, AStoredIdThatTheTablesNoLongerHaveStartsANewPeriod) {
  Load();
  for (auto setId : {&ChallengeMgr::SetId, &ChallengeMgr::SetPosId, &ChallengeMgr::SetChestId}) {
    Mgr().Init();
    // Progress is set first so that the 0 below proves a fresh period and not an untouched one.
    Mgr().SetMaxLv(3);
    (Mgr().*setId)(999);
    Mgr().Init();
    EXPECT_TRUE(Mgr().cfg && Mgr().posCfg && Mgr().chestCfg);
    EXPECT_EQ(Mgr().MaxLv(), 0);
  }
}

TEST_F(ChallengeMgrTest, EveryShippedMapHasABackdropAndRoomForEachLevelAndTheChest) {
  Load();
  for (const auto& map : DataCfg::cfbt_ChallengePoss()) {
    SCOPED_TRACE(map->bgName);
    EXPECT_TRUE(LoadMgr::LoadSprite("UI/NeedLoading/" + map->bgName));
    EXPECT_TRUE(LoadMgr::LoadSprite("UI/NeedLoading/Hell/" + map->bgName));
    const std::vector<Vec2> places = StringExtend::ToVector2(map->poses, '|');
    // Strictly greater, because the chest needs one place beyond those of the levels.
    for (const auto& challenge : DataCfg::cfbt_Challenges()) EXPECT_GT(std::ssize(places), challenge->lvNum);
    for (size_t i = 0; i < places.size(); ++i) {
      EXPECT_TRUE(std::abs(places[i].x) < 280 && std::abs(places[i].y) < 450) << i;
      for (size_t j = 0; j < i; ++j) EXPECT_GT(glm::distance(places[i], places[j]), 200) << i << " " << j;
    }
  }
}

}  // namespace
}  // namespace twinpath::Challenge

/*
 * Wins levels and follows what the win dialog does next: records, gold offers, chests, challenges
 * and the star map. The playthrough helpers stop at a named dialog or at the win buttons, and the
 * test then leaves through one of them. The field ads.result decides how the next video ends, so
 * it is set before the tap that starts one.
 */
#include "framework/dialogs/SceneMgr.h"
#include "linkgame/challenge/ChallengeMgr.h"
#include "mainscreen/rewards/starchest/StarChestMgr.h"
#include "mainscreen/rewards/tasks/TaskMgr.h"
#include "mainscreen/starmap/StarMapMgr.h"
#include "mainscreen/tables/Rows.h"
#include "support/LevelTest.h"

namespace twinpath {
namespace {

class Winning : public LevelTest {
 protected:
  void Win() { Playthrough(game()).UntilWinButtons(); }
};

TEST_F(Winning, AReplayedLevelCountsAgainButRaisesNothing) {
  StartAtLevel(game(), 2);
  const int wins = DB::AchUser().D().winNum;
  Win();
  // Read while this board is still there, since a restart deals a new one with a score of its own.
  const int score = Board().score;
  EXPECT_GT(Global::pStarMapMgr().GetStar(2), 0);
  EXPECT_EQ(Global::pStarChest().Star(), Global::pStarMapMgr().GetStar(2));
  EXPECT_FALSE(game().FindNode("Panel/Task"));
  EXPECT_EQ(Global::pTask().GetTaskValue(ExternalTask::TaskType::Lv), 0);

  Leave("WinDialog", "RestartBtn");
  Win();
  const int secondScore = Board().score;
  Leave("WinDialog", "HomeBtn");
  // The totals are then read from what was saved. With scores of 300 and 200, sumScore would be
  // 500 and maxScore 300, while MaxLevel stays at 3.
  game().Restart();
  EnterMainScreen(game());
  EXPECT_EQ(Storage::MaxLevel(), 3);
  EXPECT_EQ(DB::AchUser().D().winNum, wins + 2);
  EXPECT_EQ(DB::AchUser().D().sumScore, score + secondScore);
  EXPECT_EQ(DB::AchUser().D().maxScore, std::max(score, secondScore));
}

TEST_F(Winning, GoldIsOfferedForAVideoAndThenNotForAWhile) {
  StartAtLevel(game(), 20);
  Win();
  // The next offer is put off until 4 to 6 levels beyond the one reached; at 21 that is level 25,
  // 26 or 27.
  EXPECT_THAT(Storage::WinAdvGoldOpenCondition() - Storage::MaxLevel(), testing::AnyOf(4, 5, 6));
  const int gold = Global::pProp().money();
  // A failed video brings up a tip and leaves the offer standing, so the same button can be tried
  // again.
  ads.result = "fail";
  game().Tap("NextBtn");
  Leave("TipDialog", "Yes");
  ads.result = "succ";
  Leave("WinDialog", "NextBtn");
  EXPECT_EQ(Global::pProp().money(), gold + 150);
  EXPECT_EQ(Global::pLevel().nCurLv(), 21);

  Win();
  EXPECT_FALSE(game().FindControl("NoThanksBtn"));
  Leave("WinDialog", "ParkBanner");
  AwaitScreen(game(), "AmusementParkScene");
}

TEST_F(Winning, ARewardReportedAfterThePlayerHasGoneHomeIsDropped) {
  StartAtLevel(game(), 20);
  Win();
  const int gold = Global::pProp().money();
  ads.result = "close";
  game().Tap("NextBtn");
  game().Tap("HomeBtn");
  // The reply has to come in the short time when the level is gone but its dialog is not; both
  // conditions are checked before it is sent.
  ASSERT_TRUE(game().WaitUntil([] { return !Global::pMain(); }));
  ASSERT_TRUE(IsOpen("WinDialog")) << "it outlasts its screen by a moment";
  ads.Reply("reward|succ");
  AwaitClosed(game(), "WinDialog");
  EXPECT_EQ(Global::pProp().money(), gold);
}

TEST_F(Winning, AFullChestIsPaidInPlaceOfTheGoldOffer) {
  StartAtLevel(game(), 26);
  StarChestMgr& chest = Global::pStarChest();
  // Filled just to the brim, so the win brings up the chest's dialog before the win buttons
  // appear.
  chest.SetStar(chest.Get()->cNum);
  Playthrough(game()).UntilDialog("CurrencyRewardDialog");
  EXPECT_FALSE(game().FindNode("NextBtn"));
  Win();
  EXPECT_EQ(chest.Star(), 0);
  // Get now returns the following chest, whose count starts at 0.
  EXPECT_TRUE(IsTextVisible("0/" + std::to_string(chest.Get()->cNum)));
  EXPECT_FALSE(game().FindControl("NoThanksBtn"));
  Leave("WinDialog", "ChallengeBanner");
  AwaitScreen(game(), "ChallengeScene");
}

TEST_F(Winning, AChallengeLevelLeadsBackToItsMap) {
  StartAtMainScreen(game(), 30);
  // Set before the scene is loaded, which reads it to choose the kind of level.
  Global::SetIsChallengeLv(true);
  SceneMgr::LoadScene("GameScene");
  Win();
  EXPECT_TRUE(IsTextVisible("Challenge 1"));
  Leave("WinDialog", "NextBtn");
  AwaitScreen(game(), "ChallengeScene");
  EXPECT_EQ(Global::pChallenge().MaxLv(), 1);
  EXPECT_EQ(DB::AchChallenge().D().winNum, 1);
  EXPECT_EQ(Storage::MaxLevel(), 30);
}

TEST_F(Winning, TheEndOfAStarLeadsStraightToTheMapOnceThatHasBeenTaught) {
  // Marks the map as already taught; the tip's button can then lead straight to it.
  game().Set("StarMapTeacher", true);
  StartAtLevel(game(), 19);
  Playthrough(game()).UntilDialog("TipDialog");
  game().Tap("Yes");
  AwaitScreen(game(), "StarMapScene");
  Playthrough(game()).UntilLevel(20);
}

}  // namespace
}  // namespace twinpath

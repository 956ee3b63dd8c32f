/*
 * Plays small boards to a time-out, an explosion or a win and checks what follows: the revive, the
 * loss, the retry and what is saved. The fixture turns rewarded ads off before a test body runs,
 * so Revive() can pay with gold. Tests about stored progress restart the game first and read the
 * save afterwards.
 */
#include "playerdata/records/DB.h"
#include "support/BoardTest.h"

namespace twinpath {
namespace {

using testing::ElementsAre;

class LevelEndTest : public BoardTest {
 protected:
  /// Without videos the revive is for gold.
  LevelEndTest() { Setting("rewardedAds", false); }

  void Revive() {
    AwaitDialog(game(), "ResurgenceDialog");
    game().Tap("GoldBtn");
    AwaitClosed(game(), "ResurgenceDialog");
  }
};

TEST_F(LevelEndTest, ATimeOutsReviveGivesHalfTheTimeFromTheNextTapAndIsCountedInTheSave) {
  Play({"aabb"}, R"({"time": 7, "boom": 1})");
  Tap({0, 0});
  Revive();
  game().Wait(5);
  // Half of 7 is 3 in whole seconds, and the five seconds of waiting have taken nothing off, since
  // no tap has come.
  EXPECT_EQ(View().time, 3);
  EXPECT_EQ(Board().pCurBoomSlot->nResidueBoomTime(), 100);

  game().Restart();
  EnterMainScreen(game());
  EXPECT_EQ(DB::AchUser().D().resurgenceNum, 1);
}

TEST_F(LevelEndTest, AnExplosionsReviveTakesAllBombsAway) {
  Play({"aabb", "ccdd"}, R"({"boom": 3})");
  Tap({2, 0});  // starts the clocks
  PutBomb({0, 0}, 1);
  ASSERT_TRUE(game().WaitUntil([this] { return View().status == GameStatus::Pause; }));
  EXPECT_TRUE(game().FindNode("Effects/Explosion"));
  Revive();
  Link({0, 0}, {1, 0});
  game().Wait(1);
  // Eight tiles less the linked pair.
  EXPECT_EQ(View().TileCount(), 6);
  EXPECT_FALSE(Board().IsHaveBoom());
}

TEST_F(LevelEndTest, TimeAndFuseThatRunOutWhileHammersClearTheBoardDoNotLoseIt) {
  Play({"aabb", "ccdd", "eeff", "gghh"}, R"({"time": 1, "props": [0, 1, 16]})");
  PutBomb({3, 3}, 1);
  Tap({0, 0});
  game().Wait(0.8f);
  // Clock and fuse have one second each, so this link at 0.8 lets them run out while the hammers
  // are at work.
  Tap({1, 0});
  ASSERT_TRUE(game().WaitUntil([] { return IsOpen("WinDialog") || IsOpen("ResurgenceDialog"); }));
  // Gives a late revive dialog time to turn up behind the win.
  game().Wait(2);
  EXPECT_FALSE(IsOpen("ResurgenceDialog"));
}

TEST_F(LevelEndTest, ATimeOutDuringAMoveThatDoesNotWinStillLoses) {
  Play({"aabb", "ccdd"}, R"({"time": 1, "recover": [1, 1, 1]})");
  Tap({0, 0});
  game().Wait(0.8f);
  Tap({1, 0});
  AwaitDialog(game(), "ResurgenceDialog");
}

TEST_F(LevelEndTest, AWinBehindThePauseDialogWaitsForThePlayer) {
  Play({"aabb"}, R"({"props": [0, 1, 4]})");
  Link({0, 0}, {1, 0});
  game().Tap("PauseBtn");
  game().Wait(5);
  EXPECT_THAT(OpenDialogs(), ElementsAre("PauseDialog"));
  game().Back();
  AwaitDialog(game(), "WinDialog");
}

TEST_F(LevelEndTest, LeavingOrRestartingAheadOfAWaitingWinLeavesNoOverlay) {
  Play({"aabb"}, R"({"props": [0, 1, 4]})");
  Link({0, 0}, {1, 0});
  game().Tap("PauseBtn");
  game().Wait(5);
  game().Tap("HomeBtn");
  AwaitScreen(game(), "MainScene");

  game().Tap("LvBtn");  // resumes the cleared board
  game().Tap("PauseBtn");
  game().Wait(0.4f);
  game().Tap("RestartBtn");
  game().Wait(3);
  EXPECT_THAT(OpenDialogs(), testing::IsEmpty());
  // All four tiles are back, so the restart has dropped the win that was waiting.
  EXPECT_EQ(View().TileCount(), 4);
}

TEST_F(LevelEndTest, AWinWithoutAStarHasNoneAfterARestartEither) {
  Play({"aa"}, R"({"score": 9000})");
  Link({0, 0}, {1, 0});
  AwaitDialog(game(), "WinDialog");
  game().Restart();
  EnterMainScreen(game());
  EXPECT_EQ(DB::StarMap().D().StarsOf(kLevel + 1, 3), 0);
}

TEST_F(LevelEndTest, ARetryAfterALossCanBeResumed) {
  Play({"aabb"}, R"({"time": 3})");
  Tap({0, 0});
  AwaitDialog(game(), "LostDialog");
  game().Tap("AgainBtn");
  AwaitClosed(game(), "LostDialog");
  AwaitBoard(game());
  Link({2, 0}, {3, 0});
  Relaunch();
  // Just the b pair linked after the retry is missing, so the resumed board is the retry's.
  EXPECT_THAT(Drawn(), ElementsAre("aa.."));
}

}  // namespace
}  // namespace twinpath

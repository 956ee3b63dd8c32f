/*
 * Loses levels by time-out or by bomb and follows the ways on: a revive by video or gold, a retry,
 * or home. Lose() brings a level to the point where ResurgenceDialog is open, and the tests go on
 * from there. EitherLoss runs the same test bodies for both kinds of loss, while the remaining
 * tests fix one kind and script the ads.
 */
#include "linkgame/board/SlotControl.h"
#include "linkgame/scene/GameMain.h"
#include "linkgame/scene/LostType.h"
#include "support/LevelTest.h"

namespace twinpath {
namespace {

using GameResult::LostType;

class Losing : public LevelTest {
 protected:
  /// Lets the clock run out or, with its fuse cut short, the bomb go off.
  void Lose(LostType how) {
    game().Wait(1);  // the next bomb comes when the last one's tile has faded
    AwaitBoard(game());
    StartClocks();
    GameScene::SlotControl& board = *Global::pMain()->pSlotCtrl;
    // A fuse of 1 brings the explosion on almost at once. For a time-out nothing is shortened, so
    // the level's clock must run down within the 30 allowed below.
    if (how == LostType::BoomBlasts) board.SetBoomOne(*board.pCurBoomSlot, 1);
    ASSERT_TRUE(game().WaitUntil([] { return IsOpen("ResurgenceDialog"); }, 30));
    AwaitDialog(game(), "ResurgenceDialog");
  }
};

class EitherLoss : public Losing, public testing::WithParamInterface<LostType> {
 protected:
  bool ByBomb() const { return GetParam() == LostType::BoomBlasts; }
  // Picks a level that can be lost in the parameter's way, so the test bodies need no setup of
  // their own.
  void SetUp() override { StartAtLevel(game(), ByBomb() ? kBombLevel : kCountdownLevel); }
};

TEST_P(EitherLoss, AReviveGoesOnWithTheSameBoard) {
  LinkBot(game()).LinkPairs(1);
  Lose(GetParam());
  const int tiles = Board().TileCount();
  EXPECT_TRUE(IsTextVisible(ByBomb() ? "The bomb went off" : "Time is up"));
  // While a video can be had, the gold button is not offered.
  EXPECT_FALSE(game().FindControl("GoldBtn"));
  Leave("ResurgenceDialog", "VideoBtn");

  EXPECT_EQ(Board().TileCount(), tiles);
  // After an explosion the clock goes straight on.
  EXPECT_EQ(IsClockRunning(), ByBomb()) << "a new clock waits for a tap";
  Playthrough(game()).UntilDialog("WinDialog");
  EXPECT_EQ(DB::AchUser().D().loseNum, 0);
  EXPECT_EQ(AnalyticsEvents("Level_Revive").at(0)["FailType"], Json(NameOf(GetParam())));
}

TEST_F(Losing, AReviveThatIsPaidForOutlastsClosingTheGameAtOnce) {
  ads.rewardReady = false;
  StartAtLevel(game(), kCountdownLevel);
  Lose(LostType::TimeOut);
  game().Tap("Revive/GoldBtn");
  // No wait comes between paying and closing, so payment and revive must both be stored by then.
  game().Restart();

  StartAtLevel(game(), kCountdownLevel);
  EXPECT_EQ(Global::pProp().money(), 200);
  // The clock had run out before the revive, so a larger value shows that the new time was kept.
  EXPECT_GT(Board().time, 1);
}

TEST_P(EitherLoss, TheLossIsBookedAndLeadsToARetryOrHome) {
  // A copy from before the first link, against which the retry is measured.
  const BoardView dealt = Board();
  LinkBot(game()).LinkPairs(1);
  Lose(GetParam());
  // No button is pressed here: the offer runs out by itself. The second loss below goes through
  // GiveUpBtn instead, and both are booked, which makes the 2 in loseNum.
  AwaitDialog(game(), "LostDialog");
  EXPECT_TRUE(IsTextVisible(ByBomb() ? "The bomb went off" : "Out of time"));
  EXPECT_EQ(AnalyticsEvents("Level_Fail").at(0)["RemainTile"], Json(Board().TileCount()));
  Leave("LostDialog", "AgainBtn");
  EXPECT_EQ(Board().TileCount(), dealt.TileCount());
  EXPECT_EQ(Board().time, dealt.time);

  LinkBot(game()).LinkPairs(1);
  Lose(GetParam());
  game().Tap("GiveUpBtn");
  Leave("LostDialog", "HomeBtn");
  EXPECT_EQ(CurrentScreen(), "LoadingScene");
  AwaitScreen(game(), "MainScene");
  EXPECT_EQ(DB::AchUser().D().loseNum, 2);
  game().Tap("LvBtn");
  AwaitBoard(game());
  EXPECT_EQ(Board().TileCount(), dealt.TileCount()) << "a lost level is not resumed";
}

INSTANTIATE_TEST_SUITE_P(Losing, EitherLoss, testing::Values(LostType::TimeOut, LostType::BoomBlasts),
                         [](const auto& test) { return std::string(NameOf(test.param)); });

TEST_F(Losing, WithoutAVideoGoldRevivesEvenAfterTheLossIsBooked) {
  ads.rewardReady = false;
  StartAtLevel(game(), kCountdownLevel);
  LinkBot(game()).LinkPairs(1);
  Lose(LostType::TimeOut);
  const int tiles = Board().TileCount();
  EXPECT_FALSE(game().FindControl("VideoBtn"));
  game().Tap("GiveUpBtn");
  Leave("LostDialog", "GoldBtn");

  game().Restart();
  EnterMainScreen(game());
  // The later revive does not take the booked loss back; both counts stand at 1.
  EXPECT_EQ(DB::AchUser().D().loseNum, 1);
  EXPECT_EQ(DB::AchUser().D().resurgenceNum, 1);
  game().Tap("LvBtn");
  Lose(LostType::TimeOut);
  EXPECT_EQ(Board().TileCount(), tiles);

  // The 200 gold left after the first revive does not pay for a second, so a tip appears, the
  // money stays and the loss follows.
  game().Tap("GoldBtn");
  AwaitDialog(game(), "TipDialog");
  EXPECT_EQ(Global::pProp().money(), 200);
  AwaitDialog(game(), "LostDialog");
}

TEST_F(Losing, TheCountdownWaitsForAVideoAndForTheNewsThatThereIsNone) {
  StartAtLevel(game(), kBombLevel);
  Lose(LostType::BoomBlasts);
  ads.result = "fail";
  game().Tap("VideoBtn");
  game().Wait(8);
  Leave("TipDialog", "Yes");

  ads.result = "";
  game().Tap("VideoBtn");
  game().Wait(8);
  EXPECT_FALSE(IsOpen("LostDialog"));
  // The video ends without a revive, so the countdown goes on and runs out.
  ScriptedAds::Reply("reward|close");
  AwaitDialog(game(), "LostDialog");
}

}  // namespace
}  // namespace twinpath

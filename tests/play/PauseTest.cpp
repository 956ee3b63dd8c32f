/*
 * Checks when the level's clock runs and what survives a pause, a restart or a trip home. The
 * clock stands still until play begins, so a test links a pair or calls `StartClocks` before it
 * can tell a held clock from one that never started. Each loop ends with a restart of the game, so
 * that its next round begins without open dialogs.
 */
#include "mainscreen/rewards/tasks/TaskMgr.h"
#include "mainscreen/store/StoresMgr.h"
#include "mainscreen/tables/DataCfg.h"
#include "support/LateBilling.h"
#include "support/LevelTest.h"

namespace twinpath {
namespace {

using Pause = LevelTest;

TEST_F(Pause, HoldsTheClockAndRestartsOrKeepsTheLevel) {
  StartAtLevel(game(), kPlainLevel);
  const BoardView dealt = Board();
  game().Tap("PauseBtn");
  Leave("PauseDialog", "ContinueBtn");
  EXPECT_FALSE(IsClockRunning()) << "the clock waits for the first tile";
  LinkBot(game()).LinkPairs(2);
  game().Tap("PauseBtn");
  EXPECT_FALSE(IsClockRunning());
  game().Back();
  AwaitClosed(game(), "PauseDialog");
  EXPECT_TRUE(IsClockRunning());
  // The links made so far have left values here; the restart below must empty them.
  EXPECT_FALSE(Global::pTask().temValue.empty());

  game().Tap("PauseBtn");
  Leave("PauseDialog", "RestartBtn");
  AwaitBoard(game());
  // A restart deals a full board with full time and no score.
  EXPECT_EQ(Board().TileCount(), dealt.TileCount());
  EXPECT_EQ(Board().time, dealt.time);
  EXPECT_EQ(Board().score, 0);
  // The lifetime count keeps the two pairs linked before the restart.
  EXPECT_EQ(DB::AchUser().D().sumEliminate, 2);
  EXPECT_TRUE(Global::pTask().temValue.empty());

  LinkBot(game()).LinkPairs(1);
  game().Tap("PauseBtn");
  Leave("PauseDialog", "HomeBtn");
  game().Tap("LvBtn");
  AwaitBoard(game());
  // Going home keeps the board: the one pair linked since the restart is still missing, two tiles.
  EXPECT_EQ(Board().TileCount(), dealt.TileCount() - 2);
}

// Neither the tip nor the popup for gold pauses the level itself: what covers the board holds its clock.
TEST_F(Pause, ADialogThatComesLateOverTheLevelHoldsTheClockUntilItCloses) {
  LateBilling& billing = InstallService<Billing, LateBilling>(options);
  for (const auto& [result, dialog, button] :
       {std::tuple(Billing::Result::Failed, "TipDialog", "TipDialog/Panel/Yes"),
        std::tuple(Billing::Result::Paid, "CurrencyRewardDialog", "ReceiveBtn")}) {
    StartAtLevel(game(), kPlainLevel);
    // Without this the clock would stand still anyway, and the check under the dialog would prove
    // nothing.
    StartClocks();
    const Row<cfbt_Stores> gold = FindById(DataCfg::cfbt_Storess(), "gold_1000");
    Global::pStores().Buy(*gold, StoresMgr::Id(gold->id), {});
    billing.answer(result);
    AwaitDialog(game(), dialog);
    EXPECT_FALSE(IsClockRunning()) << dialog;
    game().Tap(button);
    AwaitClosed(game(), dialog);
    EXPECT_TRUE(IsClockRunning()) << dialog;
    game().Restart();
  }
}

TEST_F(Pause, ThemesOpenFromTheSixthLevel) {
  for (const int passed : {2, kPlainLevel}) {
    StartAtLevel(game(), passed);
    // A tutorial may cover the level; it is skipped only if its button is there.
    if (const auto skip = game().FindControl("SkipBtn")) game().Tap(*skip);
    game().Tap("PauseBtn");
    game().Tap("ThemeBtn");
    game().Wait(0.5f);
    EXPECT_EQ(IsOpen("ThemeAndBgDialog"), passed == kPlainLevel);
    game().Back();
    game().Wait(0.5f);
    // After 2 levels no theme dialog opened, so the back key closes the pause dialog. In the other
    // round it closes the theme dialog and leaves the pause dialog open.
    EXPECT_EQ(IsOpen("PauseDialog"), passed == kPlainLevel) << "the back key closes one dialog";
    game().Restart();
  }
}

}  // namespace
}  // namespace twinpath

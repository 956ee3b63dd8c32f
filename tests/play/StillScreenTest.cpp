#include "engine/ui/CanvasGroup.h"
#include "framework/dialogs/DialogBase.h"
#include "support/LevelTest.h"

namespace twinpath {
namespace {

/// A player who looks at a still screen for a while, as the window lets the game wait for input meanwhile.
using StillScreen = LevelTest;

constexpr int kLevel31 = 30;

TEST_F(StillScreen, TheTimeLookedBeforeTheFirstTapOrInAPauseCostsTheClockNothing) {
  StartAtLevel(game(), kLevel31);
  const int full = Board().time;
  game().Rest(30);
  StartClocks();
  EXPECT_GE(Board().time, full - 1) << "the first tap starts the clock; the look before it is free";
  game().Wait(3);
  const int running = Board().time;
  EXPECT_LT(running, full);

  game().Tap("PauseBtn");
  AwaitDialog(game(), "PauseDialog");
  game().Rest(20);
  game().Tap("ContinueBtn");
  AwaitClosed(game(), "PauseDialog");
  EXPECT_GE(Board().time, running - 1);
}

TEST_F(StillScreen, ADialogOpenedAfterARestPlaysItsWholeOpening) {
  StartAtLevel(game(), kLevel31);
  // The panel's height and alpha in the frame after the tap that opens it.
  const auto opening = [this] {
    game().Tap("PauseBtn");
    game().Step();
    Node& panel = *game().FindNode("PauseDialog")->Get<DialogBase>().tfRoot;
    const std::pair look(panel.AnchoredPosition().y, panel.Get<CanvasGroup>().alpha);
    Leave("PauseDialog", "ContinueBtn");
    return look;
  };
  const auto busy = opening();
  EXPECT_LT(busy.second, 0.5f) << "it fades in";
  game().Rest(10);
  EXPECT_EQ(opening(), busy);
}

}  // namespace
}  // namespace twinpath

#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/dialogs/DialogBase.h"
#include "support/LevelTest.h"

namespace twinpath {
namespace {

/// A player who looks at a still screen for a while, as the window lets the game wait for input meanwhile.
class StillScreen : public LevelTest {
 protected:
  /// A click as the window hands one over after a wait: the press and the release in one frame.
  void Click(Vec2 point) {
    const Vec2 world = game().GetHost().GetDisplay().Points().ToWorld(point);
    Input& input = game().GetInput();
    input.PointerDown(0, world);
    input.PointerUp(0, world);
    game().Step();
  }
  void Click(std::string_view name) { Click(game().FindControl(name).value()); }
};

constexpr int kLevel31 = 30;

TEST_F(StillScreen, TheTimeLookedBeforeTheFirstTapOrInAPauseCostsTheClockNothing) {
  StartAtLevel(game(), kLevel31);
  const int full = Board().time;
  game().Rest(30);
  const BoardView board = Board();
  Click(std::ranges::find_if(board.cells, &BoardView::Place::kind)->point);
  EXPECT_GE(Board().time, full - 1) << "the first tap starts the clock; the look before it is free";
  game().Wait(3);
  const int running = Board().time;
  EXPECT_LT(running, full);

  game().Tap("PauseBtn");
  AwaitDialog(game(), "PauseDialog");
  game().Rest(20);
  Click("ContinueBtn");
  AwaitClosed(game(), "PauseDialog");
  EXPECT_GE(Board().time, running - 1);
}

TEST_F(StillScreen, ADialogOpenedAfterARestPlaysItsWholeOpening) {
  StartAtLevel(game(), kLevel31);
  // The panel's height and alpha in the frame after the tap that opens it.
  const auto opening = [this] {
    Click("PauseBtn");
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

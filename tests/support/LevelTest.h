#pragma once

#include "drive/Playthrough.h"
#include "framework/registry/Global.h"
#include "linkgame/levels/LevelMgr.h"
#include "linkgame/props/PropMng.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/Storage.h"
#include "support/GameTest.h"
#include "support/LoggedEvents.h"
#include "support/ScriptedAds.h"

namespace twinpath {

/// A level of the link game with all that surrounds it, and advertisements that answer as the test says.
class LevelTest : public GameTest {
 protected:
  /// The indices of levels that have no tutorial.
  static constexpr int kPlainLevel = 7;
  static constexpr int kBombLevel = 19;
  static constexpr int kCountdownLevel = 28;

  BoardView Board() { return ReadBoard(game()); }

  void StartClocks() {
    const BoardView board = Board();
    game().Tap(std::ranges::find_if(board.cells, &BoardView::Place::kind)->point);
  }

  bool IsClockRunning() {
    const int before = Board().time;
    game().Wait(1.2f);
    return Board().time < before;
  }

  /// Taps a button that closes the dialog.
  void Leave(std::string_view dialog, std::string_view button) {
    AwaitDialog(game(), dialog);
    game().Tap(button);
    AwaitClosed(game(), dialog);
  }

  ScriptedAds& ads = ScriptedAds::Install(options);
};

}  // namespace twinpath

/*
 * Plays through levels by looking at the screen again for each step and doing the one thing it
 * calls for. `Advance` answers an open dialog first, then lets the link bot move, and taps the
 * main screen only when no link game is running. The `Until` functions repeat it and differ only
 * in their condition and in the pause that follows.
 */
#include "drive/Playthrough.h"

#include <fmt/format.h>

#include "drive/Navigation.h"
#include "framework/registry/Global.h"
#include "linkgame/levels/LevelMgr.h"
#include "playerdata/records/Storage.h"

namespace twinpath {
namespace {

/// Several times what the largest level takes.
constexpr int kMostStepsForALevel = 2000;
constexpr float kSecondsToLook = 0.2f;

}  // namespace

void Playthrough::Advance() {
  if (const std::vector<std::string> dialogs = OpenDialogs(); !dialogs.empty()) {
    Answer(dialogs.back());
  } else if (IsBoardReady()) {
    // A move has its own waits; only a refused one falls through to the pause below.
    if (bot_.Move()) return;
  } else if (Global::pMain()) {
    game_.WaitUntil([] { return IsBoardReady() || !Global::pMain() || !OpenDialogs().empty(); });
    return;
  } else {
    TapAny("MainScene", {"LvBtn", "Tutorials/Content/MapBtn"});
  }
  game_.Wait(kSecondsToLook);
}

void Playthrough::Answer(const std::string& dialog) {
  // The order is the choice: a dialog with both `NoThanksBtn` and `Claim` is turned down.
  const bool answered =
      TapAny(dialog, {"NoThanksBtn", "NextBtn", "GotItBtn", "ContinueBtn", "GiveUpBtn", "AgainBtn",
                      "ReceiveBtn", "Claim", "Take", "Ok", "Yes", "Close", "CloseBtn"});
  if (answered && onDialog) onDialog(dialog);
}

bool Playthrough::TapAny(const std::string& within, std::initializer_list<std::string_view> names) {
  const std::vector<Driver::Control> controls = game_.Controls();
  // Names are the outer loop, so their order outranks that of the controls. Matching by ending
  // means `Close` does not find `CloseBtn`, which needs its own entry.
  for (const std::string_view name : names) {
    for (const auto& [path, point] : controls) {
      if (!path.ends_with(name) || path.find(within + "/") == path.npos) continue;
      game_.Tap(point);
      return true;
    }
  }
  return false;
}

void Playthrough::Until(const std::function<bool()>& done) {
  for (int steps = 0; !done(); ++steps) {
    if (steps == kMostStepsForALevel) {
      throw DriveError(fmt::format("stuck on {} [{}]", CurrentScreen(), fmt::join(OpenDialogs(), ", ")));
    }
    const int passed = Storage::MaxLevel();
    Advance();
    // Each level passed starts the count anew, so the limit holds for one level and not for the
    // whole run.
    if (Storage::MaxLevel() != passed) steps = 0;
  }
}

void Playthrough::UntilDialog(std::string_view dialog) {
  // `IsOpen` comes first so that `back()` is not called on an empty list.
  Until([dialog] { return IsOpen(dialog) && OpenDialogs().back() == dialog; });
  AwaitDialog(game_, dialog);
}

void Playthrough::UntilWinButtons() {
  Until([this] { return game_.FindControl("WinDialog/Panel/NextBtn").has_value(); });
  game_.Wait(kSecondsToLook);
}

void Playthrough::UntilLevel(int index) {
  Until([index] { return IsBoardReady() && Global::pLevel().IsNormalLevel(index); });
}

}  // namespace twinpath

#pragma once

#include "framework/dialogs/DialogBase.h"
#include "playerdata/ads/AdPlaces.h"

namespace twinpath {

/// A dialog that stops a level and offers ways on from there.
class LevelDialog : public DialogBase {
 protected:
  /// Stops the clocks and the music.
  static void HoldLevel();
  /// Asks for an interstitial and then, whatever became of it, runs `leave`. The first way out wins.
  void AfterInterstitial(MButton& pressed, INTER_PLACE place, Callback<> leave);
  /// Closes the dialog and switches to another screen; false, with the dialog left open and the button that
  /// was pressed for it live again, when there is no such screen.
  bool LeaveFor(const std::string& screen);
  /// For a way out that cannot be taken: the others stay open, and this one too for another try.
  void KeepWaysOpen();
  /// Closes the dialog and then starts the level again from its first layer.
  void CloseAndReplay();
  /// For a level that ends without a win: keeps its counters, and drops its progress on the tasks.
  static void SettleUnwonLevel();

 private:
  bool leaving_ = false;
  /// The button whose way out is under way.
  Ref<MButton> pressed_;
};

}  // namespace twinpath

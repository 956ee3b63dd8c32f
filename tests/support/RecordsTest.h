#pragma once

#include "support/GameTest.h"

namespace twinpath {

/// For trying the game's managers and dialogs without a screen: roots for dialogs, the receiver of native
/// messages, and nothing else in the scene.
class RecordsTest : public GameTest {
 protected:
  RecordsTest() { options.startGame = false; }

  /// Loads the tables and the records, as the loading screen does. Prepare the store before.
  void Load();
  void RestartAndLoad();
};

}  // namespace twinpath

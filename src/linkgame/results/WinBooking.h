#pragma once

namespace twinpath::GameResult {

/// The parts of the game that a win has just opened.
struct Unlocks {
  bool challenge = false;
  bool park = false;
};

/// Writes the win of the level in play into the save records. Its progress on the tasks is only staged.
Unlocks BookWin(int score, int stars);

}  // namespace twinpath::GameResult

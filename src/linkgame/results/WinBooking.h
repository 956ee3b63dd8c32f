#pragma once

namespace twinpath::GameResult {

// How many levels must be passed for each to open.
inline constexpr int kTasksFrom = 5;
inline constexpr int kParkFrom = 16;
inline constexpr int kChallengeFrom = 26;

/// The parts of the game that a win has just opened.
struct Unlocks {
  bool challenge = false;
  bool park = false;
};

/// Writes the win of the level in play into the save records. Its progress on the tasks is only staged.
Unlocks BookWin(int score, int stars);

}  // namespace twinpath::GameResult

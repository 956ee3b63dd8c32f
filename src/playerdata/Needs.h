#pragma once

#include <vector>

/// What the player's data needs of the folders after it. `app/Needs.cpp` defines these.
namespace twinpath::Needs {

/// How many normal levels the star map has.
int MapLevelCount();
/// The stars that the player has won in them.
int MapStarCount();
std::vector<int> BackgroundIds();
std::vector<int> ThemeIds();

/// Has the features' managers start over from the records, which were replaced.
void ReinitManagers();

/// The challenge level being played.
struct ChallengeLevel {
  int id = 0;
  int group = 0;
  /// Its position in the current challenge.
  int index = 0;
};
ChallengeLevel CurrentChallengeLevel();
/// The index of the normal level being played.
int CurrentLevel();

}  // namespace twinpath::Needs

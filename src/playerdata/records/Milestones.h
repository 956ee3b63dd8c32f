#pragma once

/// How many levels must be passed for the other parts of the game to open.
namespace twinpath {

inline constexpr int kParkFrom = 16;
inline constexpr int kChallengeFrom = 26;

}  // namespace twinpath

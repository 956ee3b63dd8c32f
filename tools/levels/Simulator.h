#pragma once

#include <chrono>

#include "levels/Content.h"
#include "levels/Dice.h"

namespace twinpath::levels {

using Time = std::chrono::milliseconds;

inline constexpr Time kBombFuse = std::chrono::seconds(100);

/// Which of the linkable pairs a player takes. Everyone takes a bomb's pair first.
enum class Habit { AnyPair, FromTheTop, Shortest };

struct Player {
  /// What finding and tapping a pair takes on average. Waiting for the board comes on top.
  Time pace;
  Habit habit = Habit::AnyPair;
};

inline constexpr Player kSteadyPlayer{Time(2500)};
inline constexpr Player kQuickPlayer{Time(1500)};

/// One level played to its last pair without props, whatever the clock said.
struct Play {
  /// One for each cell of each link.
  int linkPoints = 0;
  int shuffles = 0;
  /// How long the clock had run at the end, and the longest that it ever ran. The two differ only on a
  /// countdown level.
  Time clock{};
  Time longestClock{};
  bool exploded = false;
};

/// Plays `level` and its layers, which are rows of `table`, by the game's rules and with its waits.
Play Simulate(const Content& content, const LevelTable& table, const Level& level, Player player, Dice& dice);

}  // namespace twinpath::levels

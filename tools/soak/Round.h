#pragma once

#include <fmt/core.h>

#include <map>
#include <stdexcept>
#include <string>

#include "levels/Dice.h"

namespace twinpath::soak {

using levels::Dice;

/// What was done and what was reached: counts by heading and name.
using Tally = std::map<std::string, std::map<std::string, long>>;

/// One go of an attack. Its seed decides all that happens, so a failure can be repeated.
struct Round {
  Round(int seed, int size) : seed(seed), size(size), dice(seed) {}

  void Count(const std::string& heading, const std::string& name) { ++tally[heading][name]; }

  const int seed;
  /// How much to do, in the attack's own unit.
  const int size;
  Dice dice;
  Tally tally;
  /// Prints each step, and the game's log.
  bool verbose = false;
};

/// The game has broken one of its promises.
class Failure : public std::logic_error {
 public:
  using logic_error::logic_error;
};

template <class... Arguments>
void Require(bool holds, fmt::format_string<Arguments...> otherwise, Arguments&&... arguments) {
  if (!holds) throw Failure(fmt::format(otherwise, std::forward<Arguments>(arguments)...));
}

}  // namespace twinpath::soak

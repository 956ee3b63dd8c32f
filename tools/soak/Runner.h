#pragma once

#include <string>
#include <vector>

#include "soak/Round.h"

namespace twinpath::soak {

/// An attack, and how much of it to run.
struct Campaign {
  std::string name;
  void (*attack)(Round&);
  int rounds = 1;
  int size = 1;
  int firstSeed = 1;
};

/// Plays each round in a process of its own, `jobs` at a time, so that a crash, a leak or a hang fails that
/// round alone. Prints how to repeat each failure, and at the end the tally. True when none failed.
bool Run(const Campaign& campaign, int jobs, bool verbose);

}  // namespace twinpath::soak

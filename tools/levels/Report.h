#pragma once

#include "levels/Content.h"

namespace twinpath::levels {

/// Plays every level afresh, on other deals than it was tuned on, and prints the shares of wins and stars.
void PrintReport(const Content& content);

}  // namespace twinpath::levels

#pragma once

#include <string_view>
#include <vector>

#include "playerdata/records/PropID.h"

namespace twinpath {

/// So many of one kind of prop.
struct Reward {
  PropID id = PropID::Money;
  int count = 0;

  bool operator==(const Reward&) const = default;
};

using Rewards = std::vector<Reward>;

/// Reads a pair such as "2|3". Both parsers throw `DataError` on a malformed text, which a text from a loaded
/// table never is.
Reward ParseReward(std::string_view text);
/// Reads a list such as "0|100,2|3".
Rewards ParseRewards(std::string_view text);

}  // namespace twinpath

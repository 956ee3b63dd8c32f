#pragma once

#include "engine/core/Callback.h"
#include "playerdata/ads/AdPlaces.h"
#include "playerdata/records/Reward.h"

namespace twinpath {

class Node;

/// Two ways to hand out a prize. Both put it into the backpack at once, so that leaving the game during the
/// show loses nothing.
namespace Payout {

/// In the reward popup, which offers to double it at `place`.
void InPopup(const Rewards& rewards, REWARD_PLACE place, Callback<> onClose);
/// As icons that fly from `source` to the child "Icon" of `counter`.
void ByFlight(Reward reward, const Node& source, Node& counter, Callback<> onLanded);

/// Shows the one of a dialog's two gold counters that lies over the counter of the screen behind.
Node& ShowGoldCounter(Node& dialog);

}  // namespace Payout
}  // namespace twinpath

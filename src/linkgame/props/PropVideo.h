#pragma once

#include "playerdata/ads/AdPlaces.h"
#include "playerdata/records/PropID.h"

namespace twinpath {

/// How a rewarded video pays for one use of a prop that has run out.
struct PropVideo {
  static constexpr int kFullAllowance = 5;

  /// Nothing for a kind that is not used in a level.
  static const PropVideo* Of(PropID prop);

  PropID prop;
  REWARD_PLACE place;
  /// The videos that may still be watched for it.
  int (*Allowance)();
  void (*SetAllowance)(int);
};

}  // namespace twinpath

#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace twinpath {

/// Where a rewarded video is asked for. The plug-in and the analytics get the member's name.
enum class REWARD_PLACE {
  None,
  AdRandom,
  AdHint,
  AdImage,
  AdRevive,
  WoodBlockRevive,
  AdLuckNum,
  AdGiveCoin,
  SignIn,
  AdBoxDouble,
  DoubleReward,
  AdNextGiveCoin,
  AdMiniGame,
  AdMiniGameBoxDouble,
  AdGiveBg,
  AdTaskDouble,
  AdDailyDouble,
  AdUnlockHellMode,
  AdMagic,
};

/// Where an interstitial is asked for.
enum class INTER_PLACE { AdInterstitial, Settlement, Set };

/// Takes an advertisement's result: one of the two below, or whatever else the plug-in reports.
using AdCallback = Callback<const std::string&>;
/// It was watched to the end.
inline constexpr char kAdSucceeded[] = "succ";
/// None could be shown.
inline constexpr char kAdFailed[] = "fail";

}  // namespace twinpath

#pragma once

#include <memory>
#include <string_view>

#include "playerdata/ads/ISdkAd.h"

namespace twinpath {

/// The advertisement bridge. It only carries calls and replies; screens ask `Global`, which does the pacing.
class AdManagerProxy {
 public:
  static AdManagerProxy& I();
  AdManagerProxy();

  /// The placements of the last requests.
  REWARD_PLACE rewardPlace = REWARD_PLACE::None;
  INTER_PLACE interPlace = INTER_PLACE::AdInterstitial;

  /// Starts loading advertisements of all three kinds.
  void CreateAdv();

  /// Both emit "SetBannerStatus" with whether the banner's area is free.
  void bannerShow();
  void bannerHide();

  bool interstitialReady() { return adproxy->interstitialReady(); }
  void interstitialShow(AdCallback endCall, INTER_PLACE place);
  bool rewardReady() { return adproxy->rewardReady(); }
  void rewardShow(AdCallback endCall, REWARD_PLACE place);

  /// A reply of the plug-in, such as "reward|succ".
  void nativeCall(std::string_view strResult);

 private:
  std::unique_ptr<ISdkAd> adproxy;
};

}  // namespace twinpath

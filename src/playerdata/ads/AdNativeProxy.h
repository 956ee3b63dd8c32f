#pragma once

#include <string_view>

#include "engine/host/NativeBridge.h"
#include "playerdata/ads/ISdkAd.h"

namespace twinpath {

/// Advertisements from the native plug-in, which loads them by itself. Without the plug-in none is ever
/// ready.
class AdNativeProxy final : public ISdkAd {
 public:
  void init() override;

  void bannerLoad() override {}
  void bannerShow() override { Call("bannerShow"); }
  void bannerHide() override { Call("bannerHide"); }

  bool interstitialReady() override { return Call("interstitialReady") == Json(true); }
  void interstitialLoad() override {}
  void interstitialShow(AdCallback endCall, INTER_PLACE place) override;
  void interstitial_callback(const std::string& rs) override;

  bool rewardReady() override { return Call("rewardReady") == Json(true); }
  void rewardLoad() override {}
  void rewardShow(AdCallback endCall, REWARD_PLACE place) override;
  /// The callback stays registered: a plug-in may report more than once for one video.
  void reward_callback(const std::string& rs) override { rewardCall(rs); }

 private:
  Json Call(std::string_view method, const Json& argument = {});

  NativeObject* joAd = nullptr;
  AdCallback interCall;
  AdCallback rewardCall;
};

}  // namespace twinpath

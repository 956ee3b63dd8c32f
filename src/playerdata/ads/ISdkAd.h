/*
 * Sets out the contract of an advertisement source: a show method takes the caller's callback, and
 * the result comes in as text through the callback method of the same kind. Banners report no
 * result.
 */
#pragma once

#include <string>

#include "playerdata/ads/AdPlaces.h"

namespace twinpath {

/// A source of advertisements.
class ISdkAd {
 public:
  virtual ~ISdkAd() = default;

  virtual void init() = 0;

  virtual void bannerLoad() = 0;
  virtual void bannerShow() = 0;
  virtual void bannerHide() = 0;

  virtual bool interstitialReady() = 0;
  virtual void interstitialLoad() = 0;
  virtual void interstitialShow(AdCallback endCall, INTER_PLACE place) = 0;
  virtual void interstitial_callback(const std::string& rs) = 0;

  virtual bool rewardReady() = 0;
  virtual void rewardLoad() = 0;
  virtual void rewardShow(AdCallback endCall, REWARD_PLACE place) = 0;
  virtual void reward_callback(const std::string& rs) = 0;
};

}  // namespace twinpath

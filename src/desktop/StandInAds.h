#pragma once

#include <string_view>

#include "engine/host/NativeBridge.h"
#include "engine/scene/Node.h"

namespace twinpath {

/// Answers the advertisement plug-in's calls with plain placards that say what they stand in for. The
/// settings "rewardedAds", "interstitialAds" and "bannerAds" say which kinds there are.
class StandInAds final : public NativeObject {
 public:
  Json Call(std::string_view method, const Json& argument) override;

 private:
  void ShowPlacard(std::string_view kind);
  void ShowBanner(bool shown);

  Ref<Node> placard_;
  Ref<Node> banner_;
};

}  // namespace twinpath

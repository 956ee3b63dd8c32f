/*
 * Answers the "ready" queries from the settings and from whether a placard is up, and turns the
 * show calls into nodes above the game. A placard carries a countdown that ends with "succ" when
 * its time runs out or "close" when the player leaves early; it then destroys the node and queues
 * the result for the node "NativeBridge". The banner is built when first shown and from then on
 * switched on and off.
 */
#include "desktop/StandInAds.h"

#include <fmt/core.h>

#include <cmath>

#include "desktop/StandIn.h"
#include "engine/Application.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace twinpath {
namespace {

constexpr float kPlacardSeconds = 3;

/// Counts a placard down, and reports whether it was watched to the end.
class Countdown final : public Component {
 public:
  /// "reward" or "inter".
  std::string kind;

 private:
  void OnCreate() override {
    const Callback<> close{this, [this] { End("close"); }};
    GetNode().Child("AdClose").Get<Button>().onClick.Add(close);
    App().GetInput().CaptureBack(close);
  }

  void OnUpdate(float seconds) override {
    secondsLeft_ -= seconds;
    if (secondsLeft_ <= 0) return End("succ");
    // Asked anew in each frame, or the host could take the screen for a still one and wait for
    // input while the dial stands.
    App().WakeWithin(0);
    GetNode().Child("Panel/Dial/Ring").Get<Image>().SetFillAmount(secondsLeft_ / kPlacardSeconds);
    // Rounded up, so 2.4 seconds left reads 3 and the last second reads 1 rather than 0.
    GetNode().Child("Panel/Dial/Seconds").Get<Text>().SetText(fmt::format("{}", std::ceil(secondsLeft_)));
  }

  void End(std::string_view result) {
    // The button and the back key share this ending, so a second press before the node is gone
    // must not send a second result.
    if (GetNode().IsDoomed()) return;
    GetNode().Destroy();
    App().SendMessage("NativeBridge", "nativeCall", fmt::format("{}|{}", kind, result));
  }

  float secondsLeft_ = kPlacardSeconds;
};

}  // namespace

Json StandInAds::Call(std::string_view method, const Json&) {
  if (method == "rewardReady") return StandIn::IsOn("rewardedAds") && !placard_;
  if (method == "interstitialReady") return StandIn::IsOn("interstitialAds") && !placard_;
  if (method == "rewardShow") ShowPlacard("reward");
  if (method == "interstitialShow") ShowPlacard("inter");
  if (method == "bannerShow") ShowBanner(StandIn::IsOn("bannerAds"));
  if (method == "bannerHide") ShowBanner(false);
  return {};
}

void StandInAds::ShowPlacard(std::string_view kind) {
  placard_ = StandIn::Show("Desktop/AdPlacard");
  placard_->Child("Panel/RewardNote").SetActive(kind == "reward");
  placard_->Add<Countdown>().kind = kind;
}

void StandInAds::ShowBanner(bool shown) {
  if (shown && !banner_) banner_ = StandIn::Show("Desktop/AdBanner");
  if (banner_) banner_->SetActive(shown);
  // A banner built while a placard is up would otherwise lie above it.
  if (placard_) placard_->BringToFront();
}

}  // namespace twinpath

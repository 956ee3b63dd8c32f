#pragma once

#include <string>
#include <vector>

#include "engine/host/NativeBridge.h"
#include "support/InstallService.h"

namespace twinpath {

/// Native plug-ins that show nothing and answer as a test says:
///
///   auto& ads = ScriptedAds::Install(options);  // before the game is launched
///   ads.result = "close";
class ScriptedAds final : public NativeBridge, public NativeObject {
 public:
  /// It lasts as long as `options`, across restarts.
  static ScriptedAds& Install(DriverOptions& options) {
    return InstallService<NativeBridge, ScriptedAds>(options);
  }

  bool rewardReady = true;
  bool interstitialReady = false;
  /// Arrives in the frame after an advertisement is shown; when empty, nothing does until `Reply`.
  std::string result = "succ";
  /// All calls but the questions, as "bannerShow" or "rewardShow AdHint".
  std::vector<std::string> calls;

  static void Reply(std::string message) {
    App().SendMessage("NativeBridge", "nativeCall", std::move(message));
  }

  NativeObject* Find(std::string_view, std::string_view) override { return this; }

  Json Call(std::string_view method, const Json& argument) override {
    if (method == "rewardReady") return rewardReady;
    if (method == "interstitialReady") return interstitialReady;
    calls.emplace_back(method);
    if (!argument.IsNull())
      calls.back() += " " + (argument.IsString() ? argument.AsString() : argument.Dump());
    if (method == "rewardShow" && !result.empty()) Reply("reward|" + result);
    if (method == "interstitialShow" && !result.empty()) Reply("inter|" + result);
    return {};
  }
};

}  // namespace twinpath

/*
 * Hands each request to the plug-in by method name and keeps the caller's callback until the
 * result returns through the matching callback method.
 */
#include "playerdata/ads/AdNativeProxy.h"

#include <utility>

#include "engine/Application.h"
#include "engine/core/EnumNames.h"
#include "engine/host/Host.h"

namespace twinpath {

void AdNativeProxy::init() {
  joAd = App().GetHost().Service<NativeBridge>().Find("com.ravo.AdManagerProxy", "ins");
}

void AdNativeProxy::interstitialShow(AdCallback endCall, INTER_PLACE place) {
  interCall = std::move(endCall);
  Call("interstitialShow", NameOf(place));
}

// The slot is emptied before the callback runs, so a callback that asks for another interstitial
// can register its own.
void AdNativeProxy::interstitial_callback(const std::string& rs) { std::exchange(interCall, nullptr)(rs); }

void AdNativeProxy::rewardShow(AdCallback endCall, REWARD_PLACE place) {
  rewardCall = std::move(endCall);
  Call("rewardShow", NameOf(place));
}

Json AdNativeProxy::Call(std::string_view method, const Json& argument) {
  return joAd ? joAd->Call(method, argument) : Json();
}

}  // namespace twinpath

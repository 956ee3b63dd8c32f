/*
 * Passes ad requests on to the native proxy and routes the answers back. Requests are traced, and
 * showing an interstitial or a reward ad also notes its place. Answers arrive as text in
 * nativeCall, which picks the callback by the first part. A stored flag carries over from a reward
 * answer to the next reward ad.
 */
#include "playerdata/ads/AdManagerProxy.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/RunScoped.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/extend/StringExtend.h"
#include "framework/storage/StorageMgr.h"
#include "playerdata/ads/AdNativeProxy.h"

namespace twinpath {
namespace {

constexpr char kNextRewardNeedsTip[] = "HuaweiNextRewardNeedTip";

void Trace(std::string_view operation, std::string_view message = "") {
  Log::Info(fmt::format("<color=yellow>============> SdkAdManager: {} {}</color>", operation, message));
}

}  // namespace

AdManagerProxy& AdManagerProxy::I() { return RunScoped<AdManagerProxy>(); }

AdManagerProxy::AdManagerProxy() : adproxy(std::make_unique<AdNativeProxy>()) { adproxy->init(); }

void AdManagerProxy::CreateAdv() {
  Trace("CreateAdv");
  adproxy->bannerLoad();
  adproxy->interstitialLoad();
  adproxy->rewardLoad();
}

void AdManagerProxy::bannerShow() {
  Trace("bannerShow");
  adproxy->bannerShow();
  // The event carries false once the banner is shown and true once it is hidden.
  DispatcherMgr::Emit(Events::kSetBannerStatus, false);
}

void AdManagerProxy::bannerHide() {
  Trace("bannerHide");
  adproxy->bannerHide();
  DispatcherMgr::Emit(Events::kSetBannerStatus, true);
}

void AdManagerProxy::interstitialShow(AdCallback endCall, INTER_PLACE place) {
  Trace("interstitialShow");
  interPlace = place;
  adproxy->interstitialShow(std::move(endCall), place);
}

void AdManagerProxy::rewardShow(AdCallback endCall, REWARD_PLACE place) {
  Trace("rewardShow");
  rewardPlace = place;
  // Reads first, so that storage is written only when there is a flag to clear.
  if (StorageMgr::GetInt(kNextRewardNeedsTip, 0) == 1) StorageMgr::SetInt(kNextRewardNeedsTip, 0, false);
  adproxy->rewardShow(std::move(endCall), place);
}

void AdManagerProxy::nativeCall(std::string_view strResult) {
  Trace("nativeCall", strResult);
  const std::vector<std::string> parts = StringExtend::Split(strResult, '|');
  // The first part names the kind of ad and the second goes to its callback; only a reward answer
  // with exactly three parts can set the flag.
  if (parts.size() < 2) return;
  if (parts[0] == "inter") {
    adproxy->interstitial_callback(parts[1]);
  } else if (parts[0] == "reward") {
    adproxy->reward_callback(parts[1]);
    if (parts.size() == 3 && parts[2] == "huawei") StorageMgr::SetInt(kNextRewardNeedsTip, 1, false);
  }
}

}  // namespace twinpath

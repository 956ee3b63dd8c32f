/*
 * Runs the rewarded videos, interstitials and banners, and carries their results back to the game.
 * A video's result goes through a closure that takes down the waiting overlay, books a success and
 * then calls the caller. An interstitial's result travels as an event instead, to which the
 * caller's callback listens once. Both kinds restart the same pause, which holds back the next
 * interstitial.
 */
#include <memory>
#include <utility>

#include "engine/core/EnumNames.h"
#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/logging/MDebug.h"
#include "framework/registry/Global.h"
#include "framework/registry/GlobalState.h"
#include "mainscreen/store/StoresMgr.h"
#include "playerdata/Needs.h"
#include "playerdata/ads/AdManagerProxy.h"
#include "playerdata/analytics/SDKAnalytics.h"
#include "playerdata/analytics/SDKAttribution.h"
#include "playerdata/records/Storage.h"

namespace twinpath::Global {
namespace {

// Measured from `interstitialcd`, which starts at the making of the shared state, so the first 35
// seconds after that bring no interstitial either.
constexpr double kInterstitialPauseSeconds = 35;
/// Interstitials begin once this many levels are passed, at first after every other level only.
constexpr int kFirstInterstitialLevel = 5;
constexpr int kEveryLevelFrom = 20;
constexpr int kLevelWithoutInterstitial = 42;

// Returns the event unsent, so that callers can add fields; nothing goes out until they call
// `Send`.
SDKAnalytics& VideoEvent(std::string_view event, REWARD_PLACE place) {
  return SDKAnalytics::I()
      .Track(event)
      .Add("AdsType", NameOf(place))
      .Add("OpenUi", SceneMgr::sEnterIn())
      .Add("IsNew", bFirstDay());
}

// The total is raised before it is reported, so "Times" includes this video: the fifth one sends
// 5.
void BookVideo(REWARD_PLACE place) {
  Storage::SetTotalAdNum(Storage::TotalAdNum() + 1);
  VideoEvent("Ads_Return", place).Add("Times", Storage::TotalAdNum()).Send();
  SDKAnalytics::I().Track("").Add("AdsNum", 1).UserAdd();
}

// The first line applies everywhere, but challenge levels skip the level rules after it. With 4
// levels passed the answer is no, with 5, 7 and so on up to 19 it is yes, with 6 or 18 no, and
// from 20 on the parity no longer matters.
bool IsInterstitialAllowed() {
  if (pStores().ExeAd() || bLoginInterstitial() || !AdManagerProxy::I().interstitialReady()) return false;
  if (isChallengeLv()) return true;
  const int passed = Storage::MaxLevel();
  if (passed < kFirstInterstitialLevel || Needs::CurrentLevel() == kLevelWithoutInterstitial) return false;
  return passed >= kEveryLevelFrom || passed % 2 == 1;
}

void ReportInterstitial(const std::string& result) {
  DispatcherMgr::Emit(Events::kInterstitialCallBack, result);
}

}  // namespace

void ShowRewardedVideo(AdCallback callback, REWARD_PLACE pLACE) {
  VideoEvent("Ads_Click", pLACE).Send();
  // Leaves before the overlay opens and the music stops, so there is nothing to undo.
  if (!AdManagerProxy::I().rewardReady()) return callback(kAdFailed);
  SDKAttribution::I().AdRewardAD_Times();
  VideoEvent("Ads_Suc", pLACE).Send();
  AudioMgr::I().PauseMusic();
  SceneMgr::OpenWaiting(-1, -1);
  // Owned by the run: the overlay must go even when the caller has. A later report on the same video only
  // goes on to the caller; by then the overlay and the music may be somebody else's, and the video has been
  // counted.
  struct Run {
    bool showing = true;
    bool booked = false;
  };
  const auto finish = [callback, pLACE, run = std::make_shared<Run>()](const std::string& result) {
    const bool first = std::exchange(run->showing, false);
    if (first) SceneMgr::CloseWaiting();
    // The flag is touched only by a success, so a success that follows a failure is still booked,
    // and a repeated success is not booked twice.
    if (result == kAdSucceeded && !std::exchange(run->booked, true)) BookVideo(pLACE);
    // Restarted by every report, so an interstitial does not follow closely on a video.
    InterstitialcdCooling();
    if (first) AudioMgr::I().ResumeMusic();
    callback(result);
  };
  AdManagerProxy::I().rewardShow({WholeRun(), finish}, pLACE);
}

void ShowInterstitial(AdCallback callback, INTER_PLACE pLACE) {
  if (callback) {
    // Must be registered before the checks below, because a refusal is reported immediately and a
    // later listener would miss it.
    DispatcherMgr::Once(Events::kInterstitialCallBack, callback.Owner(),
                        [callback](const std::string& result) { callback(result); });
  }
  if (!IsInterstitialAllowed()) return ReportInterstitial(kAdFailed);
  AudioMgr::I().PauseMusic();
  if (DateTime::Now().SecondsSince(Shared().interstitialcd) < kInterstitialPauseSeconds) {
    return ReportInterstitial(kAdFailed);
  }
  const auto finish = [](const std::string& result) {
    AudioMgr::I().ResumeMusic();
    MDebug::Log("ShowInterstitial info:" + result);
    ReportInterstitial(result);
  };
  AdManagerProxy::I().interstitialShow({WholeRun(), finish}, INTER_PLACE::AdInterstitial);
  // The pause counts from the request to show, not from the closing of the advertisement.
  InterstitialcdCooling();
  SDKAttribution::I().AdInterstitial_Times();
  SDKAnalytics::I()
      .Track("Ads_Interstitial")
      .Add("Where", NameOf(pLACE))
      .RecordLevel(Needs::CurrentLevel())
      .Add("IsNew", bFirstDay())
      .Send();
}

void InterstitialcdCooling() { Shared().interstitialcd = DateTime::Now(); }

void ShowBanner() {
  if (isChallengeLv() || Needs::CurrentLevel() > 0) AdManagerProxy::I().bannerShow();
}

}  // namespace twinpath::Global

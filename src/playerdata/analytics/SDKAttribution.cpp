/*
 * Sends attribution events, either directly or when a number hits one of a list of milestones.
 * Numbers come from the caller or from counters in local storage, and the milestone becomes part
 * of the event's name.
 */
#include "playerdata/analytics/SDKAttribution.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Application.h"
#include "engine/core/RunScoped.h"
#include "engine/host/Host.h"
#include "engine/host/Tracking.h"
#include "framework/storage/StorageMgr.h"
#include "playerdata/records/Limits.h"

namespace twinpath {

SDKAttribution& SDKAttribution::I() { return RunScoped<SDKAttribution>(); }

void SDKAttribution::Track(std::string_view event) {
  // The event's name is also the only key of its data, with an empty text as the value.
  App().GetHost().Service<AttributionService>().SendEvent(event, Json::Object({{event, ""}}));
}

void SDKAttribution::TrackOne(std::string_view event) {
  // A missing flag reads as 1, meaning not sent yet; 0 is stored after sending and blocks later
  // calls.
  if (StorageMgr::GetInt(event, 1) != 1) return;
  Track(event);
  StorageMgr::SetInt(event, 0, false);
}

void SDKAttribution::LoginDaily_Firstday(int day) {
  TrackMilestone("LoginDaily_Firstday", day, {1, 2, 7, 15, 30, 60});
}

void SDKAttribution::LevelStart(int n) { TrackMilestone("LevelStart", n, {1, 2, 6, 11, 21}); }

void SDKAttribution::LevelComplete(int n) {
  TrackMilestone("LevelComplete", n, {5, 10, 20, 40, 50, 60, 100, 300, 500, 1000, 1500, 2000});
}

void SDKAttribution::AdRewardAD_Times() { Count("AdRewardAD_Times", {5, 10, 20, 30, 60, 120}); }

void SDKAttribution::AdInterstitial_Times() { Count("AdInterstitial_Times", {10, 20, 40, 80, 160}); }

void SDKAttribution::TrackMilestone(std::string_view name, int number,
                                    std::initializer_list<int> milestones) {
  // Only an exact match sends: `LevelStart(6)` gives "LevelStart_6", `LevelStart(7)` nothing. A
  // number that jumps over a milestone does not send it.
  if (std::ranges::count(milestones, number) > 0) Track(fmt::format("{}_{}", name, number));
}

void SDKAttribution::Count(std::string_view name, std::initializer_list<int> milestones) {
  // The stored value is clamped before the increment, so a stored -3 counts as 0 and becomes 1,
  // and the result is at most one above the limit.
  const int count = std::clamp(StorageMgr::GetInt(name, 0), 0, Limits::kLargestCount) + 1;
  StorageMgr::SetInt(name, count, false);
  TrackMilestone(name, count, milestones);
}

}  // namespace twinpath

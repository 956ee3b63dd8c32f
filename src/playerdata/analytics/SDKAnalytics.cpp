/*
 * Collects one event at a time in a shared instance and hands it to the analytics service. A chain
 * has to run from `Track` to `Send` before another begins, since `Track` discards the name and
 * pairs gathered so far.
 */
#include "playerdata/analytics/SDKAnalytics.h"

#include "engine/Application.h"
#include "engine/core/RunScoped.h"
#include "engine/host/Host.h"
#include "engine/host/Tracking.h"
#include "framework/registry/Global.h"
#include "playerdata/Needs.h"
#include "playerdata/records/Storage.h"

namespace twinpath {

SDKAnalytics& SDKAnalytics::I() { return RunScoped<SDKAnalytics>(); }

SDKAnalytics& SDKAnalytics::Track(std::string_view event) {
  keySend_ = event;
  keyValuePairs_ = Json::Object();
  return *this;
}

SDKAnalytics& SDKAnalytics::Add(std::string_view key, const Json& value) {
  keyValuePairs_.Set(key, value);
  return *this;
}

SDKAnalytics& SDKAnalytics::RecordLevel(int n) {
  // Ordinary levels are numbered from 1 in the event, so index 0 goes out as 1. A challenge sends
  // its own id and group instead.
  if (!Global::isChallengeLv()) return Add("LevelMode", "Common").Add("Level_ID", n + 1);
  const Needs::ChallengeLevel level = Needs::CurrentChallengeLevel();
  return Add("LevelMode", "Challenge").Add("Level_ID", level.id).Add("Challenge_Group", level.group);
}

SDKAnalytics& SDKAnalytics::RecordLevelType() {
  // A level counts as new when it is the newest one on record for its mode; replaying an earlier
  // one gives "Continue".
  const bool isNew = Global::isChallengeLv()
                         ? Needs::CurrentChallengeLevel().index == Storage::NewChallengeLevel()
                         : Needs::CurrentLevel() == Storage::NewLevel();
  return Add("LevelType", isNew ? "New" : "Continue");
}

void SDKAnalytics::Send() { App().GetHost().Service<AnalyticsService>().Track(keySend_, keyValuePairs_); }

void SDKAnalytics::TimeEvent(std::string_view event) {
  App().GetHost().Service<AnalyticsService>().TimeEvent(event);
}

}  // namespace twinpath

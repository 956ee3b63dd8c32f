/*
 * Sends the launch's user properties to analytics: some are set once, the current version is
 * overwritten, and the launch count grows by 1.
 */
#include "mainscreen/startup/InitBaseData.h"

#include "engine/Application.h"
#include "engine/host/Host.h"
#include "playerdata/analytics/SDKAnalytics.h"
#include "playerdata/analytics/SDKAttribution.h"

namespace twinpath {

void InitBaseData::OnStart() {
  const HostInfo& info = App().GetHost().Info();
  SDKAnalytics& analytics = SDKAnalytics::I();
  analytics.Track("")
      .Add("LoginTime", DateTime::Now())
      .Add("GameVersion", info.version)
      .Add("PhoneModel", info.deviceModel)
      .Add("OSVersion", info.operatingSystem)
      .UserSetOnce();
  analytics.Track("").Add("NowVersion", info.version).UserSet();
  analytics.Track("").Add("OpenNum", 1).UserAdd();
  SDKAttribution::I().Track("LoginDaily_Times");
  // Starts the clock for an event that `LoadingScene` tracks when the main screen is reached.
  analytics.TimeEvent("Start_Begin_Game");
}

}  // namespace twinpath

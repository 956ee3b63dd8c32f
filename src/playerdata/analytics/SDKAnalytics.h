#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/data/Json.h"

namespace twinpath {

/// Builds and sends analytics events: `SDKAnalytics::I().Track("Map_Click").Add("Level_ID", 3).Send();`
class SDKAnalytics {
 public:
  static SDKAnalytics& I();

  /// Begins an event, or with an empty name a set of user properties.
  SDKAnalytics& Track(std::string_view event);
  SDKAnalytics& Add(std::string_view key, const Json& value);
  SDKAnalytics& Add(std::string_view key, DateTime value) { return Add(key, value.ToString()); }
  /// Adds which level is being played; `n` is its index, and is not used in a challenge.
  SDKAnalytics& RecordLevel(int n);
  /// Adds whether that level is being played for the first time.
  SDKAnalytics& RecordLevelType();
  void Send();

  /// The next event of that name will carry the time since now.
  void TimeEvent(std::string_view event);

  // These end a set of user properties. The game keeps no profile of its players, so nothing is sent.
  void UserSet() {}
  void UserSetOnce() {}
  void UserAdd() {}

 private:
  std::string keySend_;
  Json keyValuePairs_ = Json::Object();
};

}  // namespace twinpath

#include "desktop/EventLog.h"

#include <cmath>
#include <fstream>

namespace twinpath {

void EventLog::Track(std::string_view event, const Json& properties) {
  const DateTime now = host_.Now();
  Json line = Json::Object({{"time", now.ToString()}, {"event", event}, {"properties", properties}});
  if (const auto timer = timers_.extract(std::string(event))) {
    line.Set("duration", std::round(now.SecondsSince(timer.mapped()) * 1000) / 1000);
  }

  // A disk that takes no writes loses the event, which is no reason to trouble the player.
  std::error_code error;
  if (const uintmax_t size = std::filesystem::file_size(file_, error); !error && size >= kFullSize) {
    std::filesystem::rename(file_, file_.string() + ".old", error);
    if (error) return;
  }
  std::ofstream(file_, std::ios::app) << line.Dump() + '\n';
}

void EventLog::TimeEvent(std::string_view event) { timers_[std::string(event)] = host_.Now(); }

}  // namespace twinpath

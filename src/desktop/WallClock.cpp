#include "desktop/WallClock.h"

#include <ctime>

namespace twinpath {

DateTime WallClockAt(double unixTime) {
  tzset();  // or localtime_r would keep the zone that it found first, after the player has travelled on
  const auto wholeSeconds = static_cast<time_t>(unixTime);
  tm local{};
  localtime_r(&wholeSeconds, &local);
  return DateTime().AddSeconds(unixTime + local.tm_gmtoff);
}

}  // namespace twinpath

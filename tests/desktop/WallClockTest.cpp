#include "desktop/WallClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace twinpath {
namespace {

class WallClockTest : public testing::Test {
 protected:
  WallClockTest() {
    if (const char* zone = std::getenv("TZ")) zone_ = zone;
  }

  ~WallClockTest() override {
    zone_ ? setenv("TZ", zone_->c_str(), true) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> zone_;
};

TEST_F(WallClockTest, FollowsTheZoneThroughItsDaylightSavingChanges) {
  // Written as rules, so that no time-zone database is needed. The second changes at midnight.
  const char* berlin = "CET-1CEST,M3.5.0,M10.5.0/3";
  const char* santiago = "<-04>4<-03>,M9.1.6/24,M4.1.6/24";
  const struct {
    const char* zone;
    DateTime utc;
    const char* wall;
  } moments[] = {
      {berlin, {2026, 3, 28, 23}, "2026/3/29 0:00:00"},
      {berlin, {2026, 3, 29, 0, 59, 59}, "2026/3/29 1:59:59"},
      {berlin, {2026, 3, 29, 1}, "2026/3/29 3:00:00"},
      {berlin, {2026, 3, 29, 22}, "2026/3/30 0:00:00"},  // after a day of 23 hours
      {berlin, {2026, 10, 25, 0, 59, 59}, "2026/10/25 2:59:59"},
      {berlin, {2026, 10, 25, 1}, "2026/10/25 2:00:00"},
      {berlin, {2026, 10, 25, 22, 30}, "2026/10/25 23:30:00"},  // in a day's 25th hour
      {santiago, {2026, 4, 5, 2, 59, 59}, "2026/4/4 23:59:59"},
      {santiago, {2026, 4, 5, 3}, "2026/4/4 23:00:00"},
      {santiago, {2026, 9, 6, 3, 59, 59}, "2026/9/5 23:59:59"},
      {santiago, {2026, 9, 6, 4}, "2026/9/6 1:00:00"},  // a day without a midnight
  };
  for (const auto& [zone, utc, wall] : moments) {
    setenv("TZ", zone, true);
    EXPECT_EQ(WallClockAt(utc.SecondsSince(DateTime())).ToString(), wall);
  }
}

}  // namespace
}  // namespace twinpath

/*
 * Checks that dates read back as they are written, that malformed or impossible ones are refused,
 * and how days are counted.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

namespace twinpath {
namespace {

TEST(DateTime, ReadsWhatItWritesAndNothingMalformed) {
  EXPECT_EQ(DateTime(2020, 9, 27).ToString(), "2020/9/27 0:00:00");
  EXPECT_EQ(DateTime::Parse("2024/2/29 23:59:07"), DateTime(2024, 2, 29, 23, 59, 7));
  EXPECT_EQ(DateTime::Parse("2024-02-29"), DateTime(2024, 2, 29));
  for (const char* text :
       {"", "2023/2/29", "2024/13/1", "2024/1", "2024/1/1 24:00:00", "2024/1/1 x", "99999999999/1/1"}) {
    EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
  }
}

TEST(DateTime, CountsCalendarDays) {
  const DateTime evening(2026, 12, 31, 23, 30);
  EXPECT_EQ(evening.AddSeconds(3600).Date(), DateTime(2027, 1, 1));
  // An hour is no whole day, although midnight lies in between. Taking Date() of both first counts
  // the change of date.
  EXPECT_EQ(evening.AddSeconds(3600).DaysSince(evening), 0);
  EXPECT_EQ(evening.AddSeconds(3600).Date().DaysSince(evening.Date()), 1);
  // That day is a Thursday, which is 4 when Sunday is 0.
  EXPECT_EQ(evening.Weekday(), 4);
}

}  // namespace
}  // namespace twinpath

#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace twinpath {

/// What the calendar and the clock on the player's wall say. It knows no time zone, so every day has 24 hours
/// and days are counted rightly across a daylight-saving change.
class DateTime {
 public:
  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  /// The host's clock.
  static DateTime Now();
  /// The midnight at which today began.
  static DateTime Today() { return Now().Date(); }
  /// Reads "2020/9/27 0:00:00"; the time may be left out, and "-" may stand for "/".
  static std::optional<DateTime> Parse(std::string_view text);
  std::string ToString() const;

  DateTime Date() const;
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  /// Monday is 1 and Sunday 7.
  int Weekday() const;

  DateTime AddDays(int days) const;
  DateTime AddSeconds(double seconds) const;
  double SecondsSince(DateTime earlier) const;
  /// Whole days, cut towards zero.
  int DaysSince(DateTime earlier) const;

  auto operator<=>(const DateTime&) const = default;

 private:
  int SecondOfDay() const;

  int64_t microseconds_ = 0;  // since 1970/1/1
};

}  // namespace twinpath

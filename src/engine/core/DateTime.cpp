/*
 * Keeps a moment as one count of microseconds since 1970 and derives the calendar from it with
 * `std::chrono`. The constructor turns calendar parts into the count, and the getters go back
 * through `DayOf`. Arithmetic and differences work on the count alone.
 */
#include "engine/core/DateTime.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>

#include "engine/Application.h"
#include "engine/host/Host.h"

namespace twinpath {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kSecond = 1'000'000;
constexpr int64_t kDay = 86'400 * kSecond;

chrono::sys_days DayOf(int64_t microseconds) {
  // Rounds down, not towards zero, so a microsecond before 1970 belongs to 1969/12/31.
  return chrono::sys_days(chrono::floor<chrono::days>(chrono::microseconds(microseconds)));
}

chrono::year_month_day CalendarDay(int year, int month, int day) { return chrono::year(year) / month / day; }

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : microseconds_(chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count() * kDay +
                    (hour * 3600 + minute * 60 + second) * kSecond) {}

DateTime DateTime::Now() { return App().GetHost().Now(); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // The characters that may stand before each part; the first part has none and skips the test.
  constexpr std::array<std::string_view, 6> kBefore = {"", "/-", "/-", " T", ":", ":"};
  constexpr std::array kHighest = {9999, 12, 31, 23, 59, 59};
  std::array<int, 6> parts{};
  size_t count = 0;
  for (; count < parts.size() && !text.empty(); ++count) {
    if (count > 0) {
      if (kBefore[count].find(text.front()) == std::string_view::npos) return std::nullopt;
      text.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parts[count]);
    // `from_chars` takes a minus sign, so "2020--9-27" has to be refused here.
    if (error != std::errc() || parts[count] < 0 || parts[count] > kHighest[count]) return std::nullopt;
    text.remove_prefix(end - text.data());
  }
  const auto [year, month, day, hour, minute, second] = parts;
  // Parts that were left out are 0. That is fine for the time, but a missing month or day makes no
  // valid date, so "2020" and an empty text fail, as does 2021/2/29.
  if (!text.empty() || !CalendarDay(year, month, day).ok()) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

std::string DateTime::ToString() const {
  return fmt::format("{}/{}/{} {}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

DateTime DateTime::Date() const { return DateTime(Year(), Month(), Day()); }
int DateTime::Year() const { return int{chrono::year_month_day(DayOf(microseconds_)).year()}; }
int DateTime::Month() const { return unsigned{chrono::year_month_day(DayOf(microseconds_)).month()}; }
int DateTime::Day() const { return unsigned{chrono::year_month_day(DayOf(microseconds_)).day()}; }
int DateTime::Hour() const { return SecondOfDay() / 3600; }
int DateTime::Minute() const { return SecondOfDay() / 60 % 60; }
int DateTime::Second() const { return SecondOfDay() % 60; }
int DateTime::Weekday() const { return chrono::weekday(DayOf(microseconds_)).iso_encoding(); }
// Counted from midnight, so it isn't negative before 1970 either. `Date` must not use the hour,
// minute or second, or the two would call each other without end.
int DateTime::SecondOfDay() const { return static_cast<int>(SecondsSince(Date())); }

// The factor is a double because an int would overflow beyond 24855 days.
DateTime DateTime::AddDays(int days) const { return AddSeconds(days * 86'400.0); }

DateTime DateTime::AddSeconds(double seconds) const {
  DateTime later = *this;
  later.microseconds_ += std::llround(seconds * kSecond);
  return later;
}

double DateTime::SecondsSince(DateTime earlier) const {
  return static_cast<double>(microseconds_ - earlier.microseconds_) / kSecond;
}

int DateTime::DaysSince(DateTime earlier) const {
  // Counts full spans of 24 hours: from 23:00 to 1:00 the next day is 0. Compare the `Date()` of
  // both to count midnights, which gives 1.
  return static_cast<int>((microseconds_ - earlier.microseconds_) / kDay);
}

}  // namespace twinpath

/*
 * Holds the age and play-time rules as plain functions, with the date or time passed in by the
 * caller and no state kept.
 */
#include "playerdata/identity/IdentityDataManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

namespace twinpath::IdentityDataManager {
namespace {

constexpr size_t kYearAt = 6, kMonthAt = 10, kDayAt = 12, kDateEnd = 14;
constexpr int kFirstHour = 8, kClosingHour = 22;
constexpr int kSaturday = 6;
constexpr float kWeekdaySeconds = 90 * 60, kWeekendSeconds = 180 * 60;

}  // namespace

bool checkAdult(std::string_view card, DateTime today) {
  // A shorter text has no full date, and `substr` could throw on it.
  if (card.size() < kDateEnd) return false;
  const std::optional<DateTime> birth = DateTime::Parse(
      fmt::format("{}/{}/{}", card.substr(kYearAt, 4), card.substr(kMonthAt, 2), card.substr(kDayAt, 2)));
  // Compares years first, then month and day. Born on 2006/03/15, a player gives (18, 3, 14)
  // against (18, 3, 15) on 2024/03/14 and is a minor; a day later they are an adult.
  return birth && std::tuple(today.Year() - birth->Year(), today.Month(), today.Day()) >=
                      std::tuple(kAdultAge, birth->Month(), birth->Day());
}

int64_t getUserId(std::string_view deviceId) {
  uint64_t id = 0;
  for (size_t i = 0; i < std::min(deviceId.size(), sizeof id); ++i) {
    // The cast keeps bytes above 0x7F from being sign-extended over the others. "AB" gives 0x4241.
    id |= uint64_t{static_cast<unsigned char>(deviceId[i])} << (8 * i);
  }
  return static_cast<int64_t>(id);
}

bool IsGameTime(DateTime now) { return now.Hour() >= kFirstHour && now.Hour() < kClosingHour; }

bool IsWeekend(DateTime today) { return today.Weekday() >= kSaturday; }

bool IsTimeOver(float playtime, DateTime today) {
  // Reaching the limit exactly counts as over: 5400 seconds on a weekday, 10800 on a weekend.
  return playtime >= (IsWeekend(today) ? kWeekendSeconds : kWeekdaySeconds);
}

}  // namespace twinpath::IdentityDataManager

#pragma once

#include <cstdlib>

#include "engine/core/DateTime.h"

/// Which challenge a day belongs to. Every player gets the same one, as it depends on the date alone.
namespace twinpath::Challenge::Rotation {

inline constexpr int kPeriodDays = 2;

/// Whole days between the start of the very first period and `day`.
inline int DayNumber(DateTime day) { return std::abs(day.Date().DaysSince(DateTime(2020, 9, 27))); }

/// The position among `count` normal challenges, which simply follow one another.
constexpr int NormalIndex(int dayNumber, int count) { return dayNumber / kPeriodDays % count; }

/// The position among `count` hell challenges. Each pass through them starts further on, so that a normal
/// challenge is not always followed by the same one.
constexpr int HellIndex(int dayNumber, int count) {
  constexpr int kShiftPerPass = 3;
  const int period = dayNumber / kPeriodDays;
  return (period / count * kShiftPerPass + period % count) % count;
}

}  // namespace twinpath::Challenge::Rotation

#pragma once

#include <algorithm>
#include <initializer_list>

/// The ranges into which loading forces a record's numbers, whatever a damaged save or document says.
namespace twinpath::Limits {

/// Low enough that the sum of two counts cannot overflow.
inline constexpr int kLargestCount = 999'999'999;
inline constexpr int kMostLevels = 100'000;
inline constexpr int kMostStars = 3;
/// For what is handed out a few at a time: tickets, spins, daily allowances.
inline constexpr int kLargestAllowance = 9'999;

inline void Confine(int& number, int lowest, int highest) { number = std::clamp(number, lowest, highest); }

inline void ConfineCounts(std::initializer_list<int*> counts, int highest = kLargestCount) {
  for (int* count : counts) Confine(*count, 0, highest);
}

}  // namespace twinpath::Limits

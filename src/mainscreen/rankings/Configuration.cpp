/*
 * Turns a loaded table into rivals' scores. The indexing in `Grow` relies on `IsSound`; an empty
 * table gives no scores and no growth.
 */
#include "mainscreen/rankings/Configuration.h"

#include <algorithm>
#include <functional>

#include "framework/extend/MMath.h"
#include "playerdata/records/Limits.h"

namespace twinpath::Ranking {

bool Configuration::IsSound() const {
  const auto areCounts = [](const std::vector<int>& values) {
    return std::ranges::all_of(values, [](int n) { return n >= 0 && n <= Limits::kLargestCount; });
  };
  const size_t tiers = condition.size();
  // Comparing the two ranges also compares their lengths, so `max` needs no size check of its own.
  return stars.size() == names.size() && probability.size() == tiers && min.size() == tiers &&
         areCounts(stars) && areCounts(min) && areCounts(max) &&
         std::ranges::equal(min, max, std::less_equal());
}

std::vector<int> Configuration::Complete(const std::vector<int>& stored) const {
  std::vector<int> scores = stars;
  // Surplus stored scores are dropped: {5} over starting scores {8, 9} gives {5, 9}.
  std::copy_n(stored.begin(), std::min(stored.size(), scores.size()), scores.begin());
  return scores;
}

int Configuration::Grow(int score) const {
  for (int tier = static_cast<int>(condition.size()) - 1; tier >= 0; --tier) {
    // With conditions {0, 100}, a score of 150 rolls for tier 1 and, failing that, for tier 0.
    if (score < condition[tier] || MMath::Random(0.f, 1.f) >= probability[tier]) continue;
    return std::min(score + MMath::Random(min[tier], max[tier] + 1), Limits::kLargestCount);
  }
  return score;
}

}  // namespace twinpath::Ranking

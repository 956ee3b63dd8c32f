/*
 * Turns reward texts into prop and count pairs, throwing at the first pair that fails its checks.
 */
#include "playerdata/records/Reward.h"

#include <fmt/core.h>

#include "engine/core/EnumNames.h"
#include "engine/data/Json.h"
#include "framework/extend/StringExtend.h"

namespace twinpath {
namespace {

constexpr int kLargestReward = 1'000'000;

}  // namespace

Reward ParseReward(std::string_view text) {
  if (const std::vector<int> pair = StringExtend::ToInt(text, '|'); pair.size() == 2) {
    const Reward reward{PropID(pair[0]), pair[1]};
    // The cast to `PropID` takes any number, so the name lookup is what turns away an unknown id.
    // A count of 0 still passes.
    if (!NameOf(reward.id).empty() && reward.count >= 0 && reward.count <= kLargestReward) return reward;
  }
  throw DataError(fmt::format("\"{}\" is not a reward", text));
}

Rewards ParseRewards(std::string_view text) {
  if (text.empty()) throw DataError("a list of rewards is empty");
  Rewards rewards;
  for (const std::string& pair : StringExtend::Split(text, ',')) rewards.push_back(ParseReward(pair));
  return rewards;
}

}  // namespace twinpath

#include "levels/ImageSets.h"

#include <algorithm>

#include "levels/Dice.h"

namespace twinpath::levels {
namespace {

constexpr unsigned kSeed = 2;
constexpr int kLastPack = 46;
constexpr int kLastSet = 180;

/// The last pack of each run of packs that look well together: food, nature, travel, play, things, people,
/// faces, medleys, and the drawn packs.
constexpr int kFamilyEnds[] = {4, 8, 13, 15, 22, 25, 28, 30, kLastPack};

int RelatedPack(int pack, Dice& dice) {
  const auto end = std::ranges::lower_bound(kFamilyEnds, pack);
  const int first = end == kFamilyEnds ? 1 : end[-1] + 1;
  const int other = dice.Between(first, *end - 1);
  return other < pack ? other : other + 1;
}

/// Adds sets up to row `lastSet`, taking the packs up to `lastPack` in turn. One set in three mixes two
/// packs.
void AddSets(Content& content, int lastSet, int lastPack, int fewestKinds, int mostKinds, Dice& dice) {
  constexpr int kMixedPercent = 33;
  for (int turn = 0; std::ssize(content.sets) < lastSet;) {
    const int pack = lastPack - turn % lastPack;
    const int kinds = dice.Between(fewestKinds, mostKinds);
    const ImageSet set = dice.Percent(kMixedPercent)
                             ? ImageSet{{pack, RelatedPack(pack, dice)}, {kinds - kinds / 2, kinds / 2}}
                             : ImageSet{{pack}, {kinds}};
    if (std::ranges::count(content.sets, set) > 0) continue;
    content.sets.push_back(set);
    ++turn;
  }
}

}  // namespace

void AddImageSets(Content& content) {
  Dice dice(kSeed);
  AddSets(content, kFirstEndlessSet - 1, kLastFriendlyPack, 10, 16, dice);
  AddSets(content, kLastEndlessSet, kLastPack, 11, 19, dice);
  AddSets(content, kLastSet, kLastPack, 20, 24, dice);
}

}  // namespace twinpath::levels

/*
 * Loads, repairs and sums stars that are keyed by the level number as text, so every lookup has to
 * go through `std::to_string`.
 */
#include "playerdata/records/StarMap.h"

#include "playerdata/Needs.h"
#include "playerdata/records/GEnum.h"
#include "playerdata/records/Limits.h"
#include "playerdata/records/Mirror.h"
#include "playerdata/records/User.h"

namespace twinpath::DBStruct {

void StarMap::ReadLocalData() {
  for (int number = 1, last = Needs::MapLevelCount(); number <= last; ++number) {
    Mirror::ReadEntry(GEnum::StarMap::LevelStar(number), lvStar, number);
  }
}

void StarMap::Repair() {
  for (auto& [number, stars] : lvStar) Limits::Confine(stars, 0, Limits::kMostStars);
}

int StarMap::StarsOf(int number, int fallback) const {
  const auto entry = lvStar.find(std::to_string(number));
  return entry == lvStar.end() ? fallback : entry->second;
}

int StarMap::GetSumStar(const User& user) const {
  int sum = 0;
  // The last passed level counts too. With `maxlv` 3 and only "2" stored, as 1, the sum is 1 plus
  // twice `kMostStars`.
  for (int number = 1; number <= user.maxlv; ++number) sum += StarsOf(number, Limits::kMostStars);
  return sum;
}

}  // namespace twinpath::DBStruct

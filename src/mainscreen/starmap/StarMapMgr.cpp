/*
 * Keeps the best star count of each level in `ayStarNum` and sums it over the runs of levels that
 * make up the map. The table is loaded first, then `Init` fills the array from the records, and
 * after that `SetStar` keeps array, record, mirror and totals in step. Level indexes count from 0
 * while records and the table number levels from 1, hence the many steps of one.
 */
#include "mainscreen/starmap/StarMapMgr.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/loading/LoadMgr.h"
#include "framework/registry/Global.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/GEnum.h"
#include "playerdata/records/Limits.h"
#include "playerdata/records/Storage.h"

namespace twinpath {
namespace {

// The runs must join without a gap or overlap: after a star of levels 1 to 20, the next has to
// begin at 21. `GetMaxLvCount` relies on this when it takes the last star's `max` for the number
// of levels.
bool CheckStars(const Table<StarMapCfg>& stars) {
  if (stars.empty()) throw DataError("the map has no stars");
  int next = 1;
  for (const Row<StarMapCfg>& star : stars) {
    if (star->min != next || star->max < star->min || star->max > Limits::kMostLevels) {
      throw DataError(fmt::format("star {} must be a run of levels from {}", star->id, next));
    }
    next = star->max + 1;
  }
  return true;
}

}  // namespace

void StarMapMgr::LoadCfgs() {
  // If the load gives nothing, the table is empty and the map counts 0 levels.
  cfgs = LoadMgr::LoadJson<Table<StarMapCfg>>("Json/cfbt_StarMap", CheckStars).value_or(Table<StarMapCfg>());
}

void StarMapMgr::Init() {
  ayStarNum.resize(GetMaxLvCount());
  for (int i = 0; i < GetMaxLvCount(); ++i) {
    // The second argument stands in for a missing entry: full stars for a passed level, 0 for one
    // still ahead.
    ayStarNum[i] = DB::StarMap().D().StarsOf(i + 1, i < Storage::MaxLevel() ? Limits::kMostStars : 0);
  }
}

int StarMapMgr::GetStar(int index) const {
  return index >= 0 && index < std::ssize(ayStarNum) ? ayStarNum[index]
                                                     : DB::StarMap().D().StarsOf(index + 1, 0);
}

void StarMapMgr::SetStar(int index, int stars) {
  // Only the difference goes into the totals: a level improved from 1 star to 3 adds 2 to both
  // sums.
  const int gain = stars - GetStar(index);
  // A win without a star is stored too, or the next launch would count it as three.
  if (gain < 0 || (gain == 0 && stars > 0)) return;
  if (index < std::ssize(ayStarNum)) ayStarNum.at(index) = stars;

  DBStruct::AchievementUser& totals = DB::AchUser().D();
  totals.sumStar += gain;
  totals.sumWeekStar += gain;
  DB::AchUser().Add("sumStar", totals.sumStar).Set_("sumWeekStar", totals.sumWeekStar);

  const std::string number = std::to_string(index + 1);
  DB::StarMap().D().lvStar[number] = stars;
  Mirror::Write(GEnum::StarMap::LevelStar(index + 1), stars);
  if (stars == Limits::kMostStars) {
    DB::StarMap().Del("lvStar." + number);  // a passed level without an entry has them all
  } else {
    DB::StarMap().Set("lvStar." + number, stars);
  }
}

int StarMapMgr::GetStarNum(int first, int last) const {
  int sum = 0;
  // With `first` 21 and `last` 40 this adds the indexes 20 to 39; the clamps keep a range beyond
  // the array from reading outside it.
  for (int i = std::max(first - 1, 0); i < std::min<int>(last, ayStarNum.size()); ++i) sum += ayStarNum[i];
  return sum;
}

std::string StarMapMgr::GetStarToString(const StarMapCfg& star) const {
  return fmt::format("{}/{}", GetStarNum(star.min, star.max), Limits::kMostStars * star.count());
}

std::string StarMapMgr::GetCurStarName() const {
  for (const Row<StarMapCfg>& star : cfgs) {
    // The next level is one past those passed. With stars ending at 20 and 40 and 20 levels
    // passed, the first is skipped and the second named.
    if (Storage::MaxLevel() < star->max) return star->name;
  }
  return "";
}

bool StarMapMgr::IsSwitchScene() const {
  const int passed = Storage::MaxLevel();
  return !Global::isChallengeLv() && passed < GetMaxLvCount() &&
         !Where(cfgs, &StarMapCfg::max, passed).empty();
}

}  // namespace twinpath

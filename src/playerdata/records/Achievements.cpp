/*
 * Reads the mirrored counters first, then replaces the star total with a fresh count.
 */
#include "playerdata/records/Achievements.h"

#include "playerdata/records/DB.h"

namespace twinpath::DBStruct {

void AchievementUser::ReadLocalData() {
  CounterRecord::ReadLocalData();
  sumStar = DB::StarMap().D().GetSumStar(DB::User().D());
}

}  // namespace twinpath::DBStruct

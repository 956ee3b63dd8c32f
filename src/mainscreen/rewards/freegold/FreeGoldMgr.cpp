/*
 * Keeps the day's video count and chest flag in the player's record, with wNum as a working copy
 * of the count. Refresh has to run before SetNum, which counts on from that copy and not from the
 * record.
 */
#include "mainscreen/rewards/freegold/FreeGoldMgr.h"

#include <algorithm>

#include "playerdata/records/DB.h"
#include "playerdata/records/GEnum.h"
#include "playerdata/records/RecordDate.h"

namespace twinpath {

int FreeGoldMgr::Refresh() {
  DBStruct::Other& other = DB::Other().D();
  if (!other.FGRefTime.empty() && DaysSinceRecordDate(other.FGRefTime) > 0) {
    other.FGAdvNum = 0;
    other.FGRefTime = DateTime::Today().ToString();
    SetChest(false);
    DB::Other()
        .Add_("FGAdvNum", other.FGAdvNum, GEnum::Other::FGNUM)
        .Add_("FGRefTime", other.FGRefTime, GEnum::Other::FGTIME)
        .Send();
  }
  wNum = other.FGAdvNum;
  return wNum;
}

int FreeGoldMgr::SetNum() {
  // The cap keeps a further call at 5, so a caller that pays row count - 1 never reaches the
  // chest's row.
  wNum = std::min(wNum + 1, kVideosADay);
  DB::Other().D().FGAdvNum = wNum;
  DB::Other().Set_("FGAdvNum", wNum, GEnum::Other::FGNUM);
  return wNum;
}

bool FreeGoldMgr::Chest() const { return DB::Other().D().FGChest; }

void FreeGoldMgr::SetChest(bool opened) {
  DB::Other().D().FGChest = opened;
  DB::Other().Set_("FGChest", opened, GEnum::Other::FGCHEST);
}

}  // namespace twinpath

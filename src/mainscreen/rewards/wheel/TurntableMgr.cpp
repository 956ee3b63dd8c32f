/*
 * Hands out the wheel's table and keeps the day's spins in the user record, refilling them when
 * they are read on a later day.
 */
#include "mainscreen/rewards/wheel/TurntableMgr.h"

#include <algorithm>

#include "mainscreen/tables/DataCfg.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/GEnum.h"
#include "playerdata/records/RecordDate.h"

namespace twinpath {
namespace {

constexpr int kSpinsADay = 2;

}  // namespace

const Table<cfbt_Turntable>& TurntableMgr::Get() const { return DataCfg::cfbt_Turntables(); }

int TurntableMgr::GetNum() {
  DBStruct::User& user = DB::User().D();
  if (DaysSinceRecordDate(user.tuTime) > 0) {
    // Sets the count instead of adding to it, so spins left from an earlier day are lost.
    user.tuNum = kSpinsADay;
    user.tuTime = DateTime::Today().ToString();
    DB::User()
        .Add_("tuNum", user.tuNum, GEnum::User::TUNUM)
        .Add_("tuTime", user.tuTime, GEnum::User::TUTIME)
        .Send();
  }
  return user.tuNum;
}

void TurntableMgr::Use() {
  int& spins = DB::User().D().tuNum;
  // Stays at 0 when no spin is left.
  spins = std::max(spins - 1, 0);
  DB::User().Set_("tuNum", spins, GEnum::User::TUNUM);
}

}  // namespace twinpath

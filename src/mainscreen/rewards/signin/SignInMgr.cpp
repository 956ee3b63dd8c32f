/*
 * Steps through the daily gifts in the user record: siDay is the index of the gift to take next,
 * siReceive tells whether today's is taken, and siTime is the day of the last taking.
 */
#include "mainscreen/rewards/signin/SignInMgr.h"

#include <algorithm>

#include "mainscreen/tables/DataCfg.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/GEnum.h"
#include "playerdata/records/RecordDate.h"

namespace twinpath {

bool SignInMgr::Judge() {
  DBStruct::User& user = DB::User().D();
  const int days = DaysSinceRecordDate(user.siTime);
  // A gift taken yesterday gives 1, which keeps siDay and only clears siReceive below. From 2 on,
  // a day was missed and the row restarts.
  if (days > 1) {
    user.siDay = 0;
    Mirror::Write(GEnum::User::SIDAY, user.siDay);
  }
  if (days > 0 && user.siReceive) {
    user.siReceive = false;
    DB::User().Set_("siReceive", false, GEnum::User::SIRECEIVED);
  }
  return !user.siReceive;
}

const Table<cfbt_SignIn>& SignInMgr::Get(int& day) const {
  day = DB::User().D().siDay;
  return DataCfg::cfbt_SignIns();
}

void SignInMgr::Receive() {
  DBStruct::User& user = DB::User().D();
  // The cap keeps siDay a valid index once the last day is reached.
  user.siDay = std::min(user.siDay + 1, DBStruct::User::kSignInDays - 1);
  user.siReceive = true;
  user.siTime = DateTime::Today().ToString();
  DB::User()
      .Add_("siDay", user.siDay, GEnum::User::SIDAY)
      .Add_("siReceive", user.siReceive, GEnum::User::SIRECEIVED)
      .Add_("siTime", user.siTime, GEnum::User::SITIME)
      .Send();
}

}  // namespace twinpath

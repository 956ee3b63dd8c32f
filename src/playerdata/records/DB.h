#pragma once

#include <vector>

#include "playerdata/records/Account.h"
#include "playerdata/records/Achievements.h"
#include "playerdata/records/AmusementPark.h"
#include "playerdata/records/Backpack.h"
#include "playerdata/records/Challenge.h"
#include "playerdata/records/DBAssemble.h"
#include "playerdata/records/Other.h"
#include "playerdata/records/StarMap.h"
#include "playerdata/records/Task.h"
#include "playerdata/records/User.h"

/// All of the player's progress. To change a field, set it and report it:
///
///   DB::User().D().pigGold = gold;
///   DB::User().Set_("pigGold", gold, GEnum::User::PigBankGold);
///
/// Loaded counts are never negative or huge. An id may name a row that its table no longer has.
namespace twinpath::DB {

DBAssemble<DBStruct::Account>& Account();
DBAssemble<DBStruct::User>& User();
DBAssemble<DBStruct::Task>& Task();
DBAssemble<DBStruct::Challenge>& Challenge();
DBAssemble<DBStruct::StarMap>& StarMap();
DBAssemble<DBStruct::Other>& Other();
DBAssemble<DBStruct::AmusementPark>& AmuPark();
DBAssemble<DBStruct::Backpack>& Backpack();
DBAssemble<DBStruct::AchievementUser>& AchUser();
DBAssemble<DBStruct::AchievementChallenge>& AchChallenge();
DBAssemble<DBStruct::AchievementPark>& AchPark();

/// In the order in which they are loaded.
std::vector<IDBAssembleBase*> All();

}  // namespace twinpath::DB

/*
 * Hands out the owner of each save record. An accessor names its record type, and `Of` asks
 * `RunScoped` for the matching `DBAssemble`. `All` collects the same owners as base pointers, so
 * that code can load or send them without knowing their types.
 */
#include "playerdata/records/DB.h"

#include "engine/core/RunScoped.h"

namespace twinpath::DB {
namespace {

// The record type alone selects the owner.
template <class T>
DBAssemble<T>& Of() {
  return RunScoped<DBAssemble<T>>();
}

}  // namespace

DBAssemble<DBStruct::Account>& Account() { return Of<DBStruct::Account>(); }
DBAssemble<DBStruct::User>& User() { return Of<DBStruct::User>(); }
DBAssemble<DBStruct::Task>& Task() { return Of<DBStruct::Task>(); }
DBAssemble<DBStruct::Challenge>& Challenge() { return Of<DBStruct::Challenge>(); }
DBAssemble<DBStruct::StarMap>& StarMap() { return Of<DBStruct::StarMap>(); }
DBAssemble<DBStruct::Other>& Other() { return Of<DBStruct::Other>(); }
DBAssemble<DBStruct::AmusementPark>& AmuPark() { return Of<DBStruct::AmusementPark>(); }
DBAssemble<DBStruct::Backpack>& Backpack() { return Of<DBStruct::Backpack>(); }
DBAssemble<DBStruct::AchievementUser>& AchUser() { return Of<DBStruct::AchievementUser>(); }
DBAssemble<DBStruct::AchievementChallenge>& AchChallenge() { return Of<DBStruct::AchievementChallenge>(); }
DBAssemble<DBStruct::AchievementPark>& AchPark() { return Of<DBStruct::AchievementPark>(); }

std::vector<IDBAssembleBase*> All() {
  // Keep this in load order. A new record needs an entry here besides its accessor, or code that
  // walks the list passes it over.
  return {&Account(), &User(),     &Task(),    &Challenge(),    &StarMap(), &Other(),
          &AmuPark(), &Backpack(), &AchUser(), &AchChallenge(), &AchPark()};
}

}  // namespace twinpath::DB

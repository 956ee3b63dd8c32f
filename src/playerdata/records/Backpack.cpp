/*
 * Holds the starting stock of gold and props and keeps the counts within their limits.
 */
#include "playerdata/records/Backpack.h"

#include "playerdata/records/GEnum.h"
#include "playerdata/records/Limits.h"
#include "playerdata/records/Mirror.h"

namespace twinpath::DBStruct {

void Backpack::InitData() {
  prop = {{"Money", 500}, {"Refresh", 5}, {"Hint", 7}, {"Atlas", 5}, {"MagicStick", 1}};
}

void Backpack::ReadLocalData() {
  // Only names already in the map are read, so `InitData` has to supply them first.
  for (auto& [name, count] : prop) Mirror::Read(GEnum::Backpack::Prop(name), count);
}

void Backpack::Repair() {
  for (auto& [name, count] : prop) Limits::ConfineCounts({&count});
}

void Backpack::UpdateOnlineData() {
  // An empty map gets the full starting stock, while spent props stay at 0.
  if (prop.empty()) InitData();
  // Older documents know no magic stick.
  prop.emplace(NameOf(PropID::MagicStick), 1);
  Repair();
}

int Backpack::Count(PropID id) const {
  const auto entry = prop.find(std::string(NameOf(id)));
  return entry == prop.end() ? 0 : entry->second;
}

}  // namespace twinpath::DBStruct

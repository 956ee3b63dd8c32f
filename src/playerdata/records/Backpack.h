#pragma once

#include <map>
#include <string>

#include "playerdata/records/DBNames.h"
#include "playerdata/records/PropID.h"
#include "playerdata/records/Record.h"

namespace twinpath::DBStruct {

/// The player's gold and props.
struct Backpack : Record<Backpack> {
  static constexpr std::string_view kCollection = DBNames::Backpacks;

  /// By `PropID` name.
  std::map<std::string, int> prop;

  void Describe(auto&& field) { field("prop", prop); }

  void InitData();
  void ReadLocalData();
  void Repair();
  void UpdateOnlineData();
  /// 0 for a kind without an entry.
  int Count(PropID id) const;
};

}  // namespace twinpath::DBStruct

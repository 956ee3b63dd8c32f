#pragma once

#include <map>
#include <string>

#include "playerdata/records/DBNames.h"
#include "playerdata/records/Record.h"

namespace twinpath::DBStruct {

struct User;

/// The stars earned on the normal levels.
struct StarMap : Record<StarMap> {
  static constexpr std::string_view kCollection = DBNames::StarMaps;

  /// By level number, from 1. A passed level without an entry has three stars.
  std::map<std::string, int> lvStar;

  void Describe(auto&& field) { field("lvStar", lvStar); }

  void InitData() { lvStar.clear(); }
  void ReadLocalData();
  void Repair();
  /// The entry of a level number, or `fallback`.
  int StarsOf(int number, int fallback) const;
  /// The stars of all the levels that `user` has passed.
  int GetSumStar(const User& user) const;
};

}  // namespace twinpath::DBStruct

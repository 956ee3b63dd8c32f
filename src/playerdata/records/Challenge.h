#pragma once

#include <string>
#include <vector>

#include "playerdata/records/DBNames.h"
#include "playerdata/records/Record.h"

namespace twinpath::DBStruct {

/// The state of the current two-day challenge.
struct Challenge : Record<Challenge> {
  static constexpr std::string_view kCollection = DBNames::Challenges;

  /// The challenge's id; 0 before the first.
  int cid = 0;
  /// Its levels cleared, and the index of the first one never started.
  int maxlv = 0;
  int newlv = 0;
  bool bHellMode = false;
  /// Its chest has been received.
  bool bReceive = false;
  /// The mode is unlocked and the player has been told.
  bool unlock = false;
  int chestid = 0;
  /// The id of its map, and of the last few maps.
  int posid = 0;
  std::vector<int> usedid;
  /// When it ends.
  std::string refTime;
  /// The stars of each of its levels.
  std::vector<int> lvStar;

  void Describe(auto&& field) {
    field("cid", cid);
    field("maxlv", maxlv);
    field("newlv", newlv);
    field("bHellMode", bHellMode);
    field("bReceive", bReceive);
    field("unlock", unlock);
    field("chestid", chestid);
    field("posid", posid);
    field("usedid", usedid);
    field("refTime", refTime);
    field("lvStar", lvStar);
  }

  static constexpr int kRememberedMaps = 5;

  void InitData();
  void ReadLocalData();
  void Repair();
};

}  // namespace twinpath::DBStruct

#pragma once

#include <map>
#include <string>

#include "playerdata/records/AmusementParkType.h"
#include "playerdata/records/DBNames.h"
#include "playerdata/records/Record.h"

namespace twinpath::DBStruct {

/// The player's access to the mini-games.
struct AmusementPark : Record<AmusementPark> {
  static constexpr std::string_view kCollection = DBNames::AmusementParks;
  static constexpr int kFirstTickets = 3;

  /// The park is unlocked and the player has been told.
  bool unlock = false;
  /// By `AmusementParkType` name.
  std::map<std::string, int> tickets;

  void Describe(auto&& field) {
    field("unlock", unlock);
    field("tickets", tickets);
  }

  void InitData();
  void ReadLocalData();
  void Repair();
  void UpdateOnlineData();

 private:
  void InitTickets();
};

}  // namespace twinpath::DBStruct

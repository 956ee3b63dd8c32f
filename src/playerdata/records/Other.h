#pragma once

#include <string>

#include "playerdata/records/DBNames.h"
#include "playerdata/records/Record.h"

namespace twinpath::DBStruct {

/// The daily bookkeeping and the advertisement allowances.
struct Other : Record<Other> {
  static constexpr std::string_view kCollection = DBNames::Others;
  /// How often a day a video may pay for one use of a prop.
  static constexpr int kAdAllowance = 5;

  /// Launches, counted up to 4.
  int login3c = 0;
  /// The level after which the win dialog may offer gold for a video again.
  int adGoldOpen = 0;

  // What is left of each prop's allowance.
  int wadMagicStick = 0;
  int wadTheme = 0;
  int wadHint = 0;
  int wadRefresh = 0;

  /// When the player's first day ends; empty until the first start.
  std::string firstDay;
  /// When the next login day begins.
  std::string loginDaily;

  // Free gold: the videos watched, the day they were watched on, and whether its chest is taken.
  int FGAdvNum = 0;
  std::string FGRefTime;
  bool FGChest = false;

  bool RateUsOpen = false;
  /// The game has been started before.
  bool FirstBegin = false;
  /// Rewarded videos completed in all.
  int nAdNum = 0;

  void Describe(auto&& field) {
    field("login3c", login3c);
    field("adGoldOpen", adGoldOpen);
    field("wadMagicStick", wadMagicStick);
    field("wadTheme", wadTheme);
    field("wadHint", wadHint);
    field("wadRefresh", wadRefresh);
    field("firstDay", firstDay);
    field("loginDaily", loginDaily);
    field("FGAdvNum", FGAdvNum);
    field("FGRefTime", FGRefTime);
    field("FGChest", FGChest);
    field("RateUsOpen", RateUsOpen);
    field("FirstBegin", FirstBegin);
    field("nAdNum", nAdNum);
  }

  void InitData();
  void ReadLocalData();
  void Repair();
};

}  // namespace twinpath::DBStruct

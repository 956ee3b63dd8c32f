#pragma once

#include <map>
#include <string>
#include <vector>

#include "playerdata/records/DBNames.h"
#include "playerdata/records/Record.h"

namespace twinpath::DBStruct {

/// The player's progress through the levels, their settings, and the state of the everyday features.
struct User : Record<User> {
  static constexpr std::string_view kCollection = DBNames::Users;
  static constexpr int kSignInDays = 7;

  /// Seconds played in all.
  int totalTime = 0;
  std::string languageid;
  bool bMusic = false;
  bool bSound = false;
  /// Advertisements are removed.
  bool bExeAd = false;
  /// Levels passed, which is the index of the next one.
  int maxlv = 0;
  /// The index of the first level never started.
  int newlv = 0;
  int nHeadId = 0;

  // Sign-in: the index of the day to take next, the date of the last take, and whether today's is taken.
  int siDay = 0;
  std::string siTime;
  bool siReceive = false;

  // Star chest: the stars collected, its id or -1, and whether the very first chest is still to come.
  int scStar = 0;
  int scid = 0;
  bool scReceive = false;

  // Backgrounds: the selected id or -1, whether a new one waits to be seen, and by id those owned.
  int bgSid = 0;
  bool bgTip = false;
  std::map<std::string, bool> bgUnlock;
  std::map<std::string, bool> bgSeTip;
  std::map<std::string, int> bgSeTipCondition;

  // Themes, likewise.
  std::vector<int> teSid;
  bool teTip = false;
  std::map<std::string, bool> teUnlock;

  // Lucky wheel: the spins left, and the day on which they were refilled.
  int tuNum = 0;
  std::string tuTime;

  int pigGold = 0;

  void Describe(auto&& field) {
    field("totalTime", totalTime);
    field("languageid", languageid);
    field("bMusic", bMusic);
    field("bSound", bSound);
    field("bExeAd", bExeAd);
    field("maxlv", maxlv);
    field("newlv", newlv);
    field("nHeadId", nHeadId);
    field("siDay", siDay);
    field("siTime", siTime);
    field("siReceive", siReceive);
    field("scStar", scStar);
    field("scid", scid);
    field("scReceive", scReceive);
    field("bgSid", bgSid);
    field("bgTip", bgTip);
    field("bgUnlock", bgUnlock);
    field("bgSeTip", bgSeTip);
    field("bgSeTipCondition", bgSeTipCondition);
    field("teSid", teSid);
    field("teTip", teTip);
    field("teUnlock", teUnlock);
    field("tuNum", tuNum);
    field("tuTime", tuTime);
    field("pigGold", pigGold);
  }

  void InitData();
  void ReadLocalData();
  void Repair();
  /// Books the whole seconds played since the last call.
  void UpdateGameTotalTime();
};

}  // namespace twinpath::DBStruct

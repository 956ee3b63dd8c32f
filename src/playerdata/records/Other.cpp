/*
 * Sets up, loads and repairs the record of daily bookkeeping and video allowances. `InitData` must
 * come before `ReadLocalData`, because a key that is missing or damaged leaves its field
 * unchanged, and `Repair` comes last to bound the numbers.
 */
#include "playerdata/records/Other.h"

#include "engine/core/DateTime.h"
#include "playerdata/records/GEnum.h"
#include "playerdata/records/Limits.h"
#include "playerdata/records/Mirror.h"

namespace twinpath::DBStruct {
namespace {

constexpr int kFirstAdGoldLevel = 12;
constexpr int kFreeGoldVideos = 5;

}  // namespace

void Other::InitData() {
  *this = {};
  adGoldOpen = kFirstAdGoldLevel;
  // A new player starts with the full allowance of 5 for each prop.
  wadMagicStick = wadTheme = wadHint = wadRefresh = kAdAllowance;
  loginDaily = DateTime::Now().ToString();
  // Two days back, so the free gold's date already belongs to an earlier day:
  // `DaysSinceRecordDate` gives 2 for it.
  FGRefTime = DateTime::Today().AddDays(-2).ToString();
}

void Other::ReadLocalData() {
  namespace Key = GEnum::Other;
  // Without a saved value the default stands, such as 12 for `adGoldOpen`.
  Mirror::Read(Key::LoginG3C, login3c);
  Mirror::Read(Key::WinAdvGoldOpen, adGoldOpen);
  Mirror::Read(Key::WatchAdvMagicStick, wadMagicStick);
  Mirror::Read(Key::WatchAdvTheme, wadTheme);
  Mirror::Read(Key::WatchAdvHint, wadHint);
  Mirror::Read(Key::WatchAdvRefresh, wadRefresh);
  Mirror::ReadDate(Key::FirstdayOneSec, firstDay);
  Mirror::ReadDate(Key::LoginDaily_FirstdaySec, loginDaily);
  Mirror::Read(Key::FGNUM, FGAdvNum);
  Mirror::ReadDate(Key::FGTIME, FGRefTime);
  Mirror::Read(Key::FGCHEST, FGChest);
  Mirror::Read(Key::RateUsOpen, RateUsOpen);
  Mirror::Read(Key::FirstBegin, FirstBegin);
  Mirror::Read(Key::TotalAdNum, nAdNum);
}

void Other::Repair() {
  Limits::ConfineCounts({&login3c, &adGoldOpen, &nAdNum});
  // A saved 9 becomes 5, and a -1 becomes 0.
  Limits::ConfineCounts({&wadMagicStick, &wadTheme, &wadHint, &wadRefresh}, kAdAllowance);
  Limits::Confine(FGAdvNum, 0, kFreeGoldVideos);
}

}  // namespace twinpath::DBStruct

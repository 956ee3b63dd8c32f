/*
 * Gives plain get and set functions over two kinds of store. The first group reads a field of the
 * User, Challenge or Other record, and writes it both to the record in memory and through `Set_`,
 * which takes the field's name and a `GEnum` key. The second group goes to `StorageMgr` under the
 * keys below and touches no record. Setters store what they are given without a range check; of
 * the getters, just the two for rival scores confine what they return.
 */
#include "playerdata/records/Storage.h"

#include "framework/storage/StorageMgr.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/GEnum.h"
#include "playerdata/records/Limits.h"
#include "playerdata/records/Mirror.h"

namespace twinpath::Storage {
namespace {

// These strings are the names under which values lie on the device. Changing one leaves the value
// saved under the old name unread, and its getter falls back to the default.
constexpr char kWinChallengeBannerOpenCondition[] = "Challenge_Win_Banner_Condition";
constexpr char kLoginPlatform[] = "User_LoginPlatform";
constexpr char kAppleName[] = "User_AppleName";
constexpr char kUserLocalName[] = "User_LocalName";
constexpr char kEditorUserID[] = "EDITOR_USER_ID";
constexpr char kRankingStarLocalData[] = "User_Local_Rank_Star";
constexpr char kRankingWeekLocalData[] = "User_Local_Rank_Week";
constexpr char kRankingWeekUpdateTime[] = "User_LocalRankWeek_UpdateTime";

// Starts from an empty list, and confines a copy: the stored scores stay as they are until a
// setter writes them.
std::vector<int> ReadScores(std::string_view key) {
  std::vector<int> scores;
  Mirror::Read(key, scores);
  for (int& score : scores) Limits::ConfineCounts({&score});
  return scores;
}

}  // namespace

int MaxLevel() { return DB::User().D().maxlv; }
void SetMaxLevel(int value) {
  // The record changes first, so `MaxLevel` returns the new value as soon as the setter is done.
  // The name given to `Set_` must match the one in `User::Describe`. `newlv` is left alone, so a
  // caller who moves both has to set both.
  DB::User().D().maxlv = value;
  DB::User().Set_("maxlv", value, GEnum::User::MaxLevel);
}

int NewLevel() { return DB::User().D().newlv; }
void SetNewLevel(int value) {
  DB::User().D().newlv = value;
  DB::User().Set_("newlv", value, GEnum::User::NewLevel);
}

int NewChallengeLevel() { return DB::Challenge().D().newlv; }
void SetNewChallengeLevel(int value) {
  // The Challenge record has a `newlv` of its own, apart from the one in the User record.
  DB::Challenge().D().newlv = value;
  DB::Challenge().Set_("newlv", value, GEnum::Challenge::NEWLV);
}

int LoginGame3Count() { return DB::Other().D().login3c; }
void SetLoginGame3Count(int value) {
  DB::Other().D().login3c = value;
  DB::Other().Set_("login3c", value, GEnum::Other::LoginG3C);
}

int WinAdvGoldOpenCondition() { return DB::Other().D().adGoldOpen; }
void SetWinAdvGoldOpenCondition(int value) {
  DB::Other().D().adGoldOpen = value;
  DB::Other().Set_("adGoldOpen", value, GEnum::Other::WinAdvGoldOpen);
}

int WatchAdvMagicStick() { return DB::Other().D().wadMagicStick; }
void SetWatchAdvMagicStick(int value) {
  // Takes the new total, not a change: to use up one of 3, a caller reads 3 and sets 2.
  DB::Other().D().wadMagicStick = value;
  DB::Other().Set_("wadMagicStick", value, GEnum::Other::WatchAdvMagicStick);
}

int WatchAdvReplaceTheme() { return DB::Other().D().wadTheme; }
void SetWatchAdvReplaceTheme(int value) {
  DB::Other().D().wadTheme = value;
  DB::Other().Set_("wadTheme", value, GEnum::Other::WatchAdvTheme);
}

int WatchAdvHint() { return DB::Other().D().wadHint; }
void SetWatchAdvHint(int value) {
  DB::Other().D().wadHint = value;
  DB::Other().Set_("wadHint", value, GEnum::Other::WatchAdvHint);
}

int WatchAdvRefresh() { return DB::Other().D().wadRefresh; }
void SetWatchAdvRefresh(int value) {
  DB::Other().D().wadRefresh = value;
  DB::Other().Set_("wadRefresh", value, GEnum::Other::WatchAdvRefresh);
}

int TotalAdNum() { return DB::Other().D().nAdNum; }
void SetTotalAdNum(int value) {
  DB::Other().D().nAdNum = value;
  DB::Other().Set_("nAdNum", value, GEnum::Other::TotalAdNum);
}

int WinChallengeBannerOpenCondition() { return StorageMgr::GetInt(kWinChallengeBannerOpenCondition, 0); }
void SetWinChallengeBannerOpenCondition(int value) {
  StorageMgr::SetInt(kWinChallengeBannerOpenCondition, value, false);
}

std::string LoginPlatform() { return StorageMgr::GetString(kLoginPlatform, ""); }
void SetLoginPlatform(std::string_view value) { StorageMgr::SetString(kLoginPlatform, value, false); }

std::string AppleName() { return StorageMgr::GetString(kAppleName, ""); }
void SetAppleName(std::string_view value) { StorageMgr::SetString(kAppleName, value, false); }

std::string UserLocalName() { return StorageMgr::GetString(kUserLocalName, "Guest"); }
void SetUserLocalName(std::string_view value) { StorageMgr::SetString(kUserLocalName, value, false); }
// Tells a stored name from the default, which `UserLocalName` alone cannot: it returns "Guest" in
// both cases if that was entered.
bool HasUserLocalName() { return StorageMgr::IsHave(kUserLocalName); }

std::string EditorUserID() { return StorageMgr::GetString(kEditorUserID, ""); }
void SetEditorUserID(std::string_view value) { StorageMgr::SetString(kEditorUserID, value, false); }

std::vector<int> RankingStarLocalData() { return ReadScores(kRankingStarLocalData); }
void SetRankingStarLocalData(const std::vector<int>& value) {
  // Replaces the whole list, so a caller who changes one score passes the others along.
  StorageMgr::SetObject(kRankingStarLocalData, value, false);
}

std::vector<int> RankingWeekLocalData() { return ReadScores(kRankingWeekLocalData); }
void SetRankingWeekLocalData(const std::vector<int>& value) {
  StorageMgr::SetObject(kRankingWeekLocalData, value, false);
}

// Empty means that no date has been stored yet, so check for that before parsing it.
std::string RankingWeekUpdateTime() { return StorageMgr::GetString(kRankingWeekUpdateTime, ""); }
void SetRankingWeekUpdateTime(std::string_view value) {
  StorageMgr::SetString(kRankingWeekUpdateTime, value, false);
}

}  // namespace twinpath::Storage

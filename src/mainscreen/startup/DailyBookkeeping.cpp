/*
 * Compares the clock with two stored midnights to tell whether this is the player's first day and
 * whether a new login day has begun. `Book` changes the record and gathers the changes, and a
 * single `Send` passes them on once everything is booked. The clock is read once, so a pass that
 * runs over midnight still counts as one day.
 */
#include "mainscreen/startup/DailyBookkeeping.h"

#include "framework/registry/Global.h"
#include "mainscreen/rankings/RankingMgr.h"
#include "minigames/park/AmusementParkMgr.h"
#include "playerdata/analytics/SDKAnalytics.h"
#include "playerdata/analytics/SDKAttribution.h"
#include "playerdata/notifications/NotificationMessageManager.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/GEnum.h"
#include "playerdata/records/RecordDate.h"

namespace twinpath {
namespace {

constexpr int kMostLaunchesCounted = 4;
constexpr int kMilestoneLaunch = 3;

DBStruct::Other& Other() { return DB::Other().D(); }

/// Sets a field of the record, mirrors it, and adds it to the one update that goes out at the end.
template <class T>
void Book(T& field, T value, std::string_view name, std::string_view key) {
  field = value;
  DB::Other().Add_(name, value, key);
}

// The records hold the end of a day and not its start: any time on 2 May gives 3 May, 00:00.
// Whether a day is over then takes a single comparison.
std::string NextMidnight(DateTime now) { return now.Date().AddDays(1).ToString(); }

void BeginLoginDay(DateTime now, DateTime endOfFirstDay) {
  Book(Other().loginDaily, NextMidnight(now), "loginDaily", GEnum::Other::LoginDaily_FirstdaySec);
  SDKAttribution::I().LoginDaily_Firstday(now.DaysSince(endOfFirstDay) + 1);
  SDKAnalytics::I().Track("").Add("PlayDays", 1).UserAdd();

  // The magic stick's videos are given once, and never come back.
  constexpr int kFull = DBStruct::Other::kAdAllowance;
  Book(Other().wadTheme, kFull, "wadTheme", GEnum::Other::WatchAdvTheme);
  Book(Other().wadHint, kFull, "wadHint", GEnum::Other::WatchAdvHint);
  Book(Other().wadRefresh, kFull, "wadRefresh", GEnum::Other::WatchAdvRefresh);

  Global::SetLoginInterstitial(true);
  Global::pParkMgr().RestartTicketsCount();
  RankingMgr::I().mgrStar.bUpdate = true;
}

void CountLaunch() {
  // The count stops at 4, so later launches change nothing here. It passes 3 only once, and the
  // milestone is therefore reported once.
  if (Other().login3c >= kMostLaunchesCounted) return;
  Book(Other().login3c, Other().login3c + 1, "login3c", GEnum::Other::LoginG3C);
  if (Other().login3c == kMilestoneLaunch) SDKAttribution::I().Track("LoginDaily_Three");
}

}  // namespace

void DoDailyBookkeeping() {
  const DateTime now = DateTime::Now();
  if (Other().firstDay.empty())
    Book(Other().firstDay, NextMidnight(now), "firstDay", GEnum::Other::FirstdayOneSec);
  // Read after the field has been filled, so a new player has a date here too.
  const DateTime endOfFirstDay = RecordDate(Other().firstDay);
  // Set before the event at the end, which reports the flag.
  Global::SetFirstDay(endOfFirstDay >= now);

  // The stored midnight has been reached, so a new day begins; `BeginLoginDay` moves it to the
  // next one, and further passes today skip this.
  if (RecordDate(Other().loginDaily) <= now) BeginLoginDay(now, endOfFirstDay);
  CountLaunch();
  if (!Other().FirstBegin) Book(Other().FirstBegin, true, "FirstBegin", GEnum::Other::FirstBegin);
  DB::Other().Send();

  SDKAnalytics::I()
      .Track("Start_Login")
      .Add("LogType", NotificationMessageManager::sEnterType())
      .Add("FirstBegin", Other().FirstBegin)
      .Add("IsNew", Global::bFirstDay())
      .Send();
}

}  // namespace twinpath

/*
 * Loads the rivals of both rankings and starts each week by clearing the weekly scores. One stored
 * date does two jobs: it tells whether this week has begun, and it is the day from which the
 * weekly rivals are next due to grow.
 */
#include "mainscreen/rankings/RankingMgr.h"

#include "engine/core/RunScoped.h"
#include "framework/loading/Helper.h"
#include "framework/loading/LoadMgr.h"
#include "framework/logging/MDebug.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/RecordDate.h"
#include "playerdata/records/Storage.h"

namespace twinpath {
namespace {

using Ranking::Configuration;

Configuration LoadRivals(std::string_view table) {
  // Without a usable table the ranking has no rivals, and the player stands alone.
  return LoadMgr::LoadJson<Configuration>(table, &Configuration::IsSound).value_or(Configuration());
}

}  // namespace

RankingMgr& RankingMgr::I() { return RunScoped<RankingMgr>(); }

void RankingMgr::Init() {
  mgrStar.cfg = LoadRivals("Json/cfgRankingStar");
  mgrWeek.cfg = LoadRivals("Json/cfgRankingWeek");
}

void RankingMgr::BeginWeekIfDue() {
  const DateTime today = DateTime::Today();
  // Weekdays count from Monday as 1 to Sunday as 7, so Wednesday goes back 2 days.
  const DateTime monday = today.AddDays(1 - Util::Helper::GetWeekDay(today));
  MDebug::Log("The ranking's week began on " + monday.ToString());
  if (RecordDate(Storage::RankingWeekUpdateTime()) >= monday) return;

  // With Monday as the due date, the rivals later catch up on the days since then.
  Storage::SetRankingWeekUpdateTime(monday.ToString());
  Storage::SetRankingWeekLocalData({});
  DB::AchUser().D().sumWeekStar = 0;
  DB::AchUser().Set_("sumWeekStar", 0);
}

}  // namespace twinpath

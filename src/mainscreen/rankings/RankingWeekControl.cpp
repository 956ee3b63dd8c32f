/*
 * Lets the week's rivals catch up on the days since they last grew, and stores when they are next
 * due. The due date must lie in the current week, which `BeginWeekIfDue` sees to before the page
 * is built.
 */
#include "mainscreen/rankings/RankingWeekControl.h"

#include <fmt/core.h>

#include "framework/loading/Helper.h"
#include "framework/logging/MDebug.h"
#include "playerdata/records/RecordDate.h"

namespace twinpath::Ranking {
namespace {

constexpr int kSunday = 7;
constexpr double kHourSeconds = 3600;

DateTime DueDate() { return RecordDate(Storage::RankingWeekUpdateTime()); }

}  // namespace

bool RankingWeekControl::IsUpdateData() { return DueDate() <= DateTime::Today(); }

void RankingWeekControl::UpdateScore(std::vector<int>& scores) {
  if (!IsUpdateData()) return;
  const DateTime today = DateTime::Today();
  const int first = Util::Helper::GetWeekDay(DueDate()), last = Util::Helper::GetWeekDay(today);
  MDebug::Log(fmt::format("The week's rivals grow from day {} to day {}", first, last));
  // Due on Tuesday and opened on Thursday, the rivals grow for days 2, 3 and 4, and only the last
  // pass saves.
  for (int day = first; day <= last; ++day) UpdateScore_(scores, day == last);

  // A date in the next week would say that that week had been begun already.
  const DateTime next = last == kSunday ? today.AddSeconds(kHourSeconds) : today.AddDays(1);
  // On Sunday the date is an hour into that same day: growth isn't due twice, yet the date lies
  // before Monday, so the next week can begin.
  Storage::SetRankingWeekUpdateTime(next.ToString());
}

}  // namespace twinpath::Ranking

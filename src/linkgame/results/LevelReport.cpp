/*
 * Starts analytics events that already carry the level's index as nCurLv holds it; callers add
 * their fields and finish with Send.
 */
#include "linkgame/results/LevelReport.h"

#include "framework/registry/Global.h"
#include "linkgame/levels/LevelMgr.h"

namespace twinpath::LevelReport {

SDKAnalytics& Begin(std::string_view event) {
  return SDKAnalytics::I().Track(event).RecordLevel(Global::pLevel().nCurLv());
}

SDKAnalytics& BeginOutcome(std::string_view event) { return Begin(event).Add("IsNew", Global::bFirstDay()); }

}  // namespace twinpath::LevelReport

/*
 * Answers the questions that other code asks through the Needs namespace by forwarding each to the
 * manager, record or table that holds the answer. Nothing is cached here, so each call reads the
 * current state.
 */
#include "framework/Needs.h"

#include "framework/registry/Global.h"
#include "linkgame/challenge/ChallengeMgr.h"
#include "linkgame/levels/LevelMgr.h"
#include "linkgame/props/PropMng.h"
#include "mainscreen/customisation/BgMgr.h"
#include "mainscreen/customisation/ThemeMgr.h"
#include "mainscreen/rewards/tasks/TaskMgr.h"
#include "mainscreen/starmap/StarMapMgr.h"
#include "mainscreen/tables/DataCfg.h"
#include "playerdata/Needs.h"
#include "playerdata/cloud/DBMgr.h"
#include "playerdata/records/DB.h"

namespace twinpath::Needs {
namespace {

// Takes any table whose rows are pointers to something with an id. The ids keep the table's order
// and any duplicates; an empty table gives an empty list.
std::vector<int> IdsOf(const auto& table) {
  std::vector<int> ids;
  for (const auto& row : table) ids.push_back(row->id);
  return ids;
}

}  // namespace

bool IsSaveLocal() { return DBMgr::I().bUseLocalStorage; }
bool UserWantsMusic() { return DB::User().D().bMusic; }
bool UserWantsSound() { return DB::User().D().bSound; }

int MapLevelCount() { return Global::pStarMapMgr().GetMaxLvCount(); }
int MapStarCount() { return Global::pStarMapMgr().GetStarNum(); }
std::vector<int> BackgroundIds() { return IdsOf(DataCfg::cfbt_Backgrounds()); }
std::vector<int> ThemeIds() { return IdsOf(DataCfg::cfbt_Themes()); }

// Runs Init again on six managers, one after another, in this fixed order.
void ReinitManagers() {
  Global::pTask().Init();
  Global::pChallenge().Init();
  Global::pThemee().Init();
  Global::pBg().Init();
  Global::pProp().Init();
  Global::pStarMapMgr().Init();
}

int CurrentLevel() { return Global::pLevel().nCurLv(); }
// The index is the same number that CurrentLevel returns; the id and the group tell which
// challenge it belongs to.
ChallengeLevel CurrentChallengeLevel() {
  const LevelMgr& levels = Global::pLevel();
  return {.id = levels.nChallengeID, .group = levels.nChallengeGroupID, .index = levels.nCurLv()};
}

}  // namespace twinpath::Needs

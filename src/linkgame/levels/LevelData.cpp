/*
 * Loads a level's shape and runs its play counters. InitData fills the refill counters from the
 * resumed record or from the row's rule, and ModifyRecover then counts them down.
 */
#include "linkgame/levels/LevelData.h"

#include "engine/Application.h"
#include "engine/host/Host.h"
#include "framework/registry/Global.h"
#include "linkgame/levels/LevelTables.h"
#include "linkgame/levels/RecordLevelMgr.h"

namespace twinpath {

void LevelData::LoadShape(bool force) {
  if (shape && !force) return;
  shape = LevelTables::LoadShape(shapeid);
  nUsableSlotCount = shape->UsableCount();
}

void LevelData::InitData() {
  version = App().GetHost().Info().version;
  nBlindfoldCount = 0;
  if (const RecordData* resumed = Global::pRecordMgr().Resumed()) {
    nRecoverRemove = resumed->nRecoverRemove;
    nRecoverCount = resumed->nRecoverCount;
  } else {
    InitRecover();
  }
}

void LevelData::InitRecover() {
  if (!IsRecoverLv()) return;
  nRecoverRemove = recover.front();
  nRecoverCount = recover.back();
}

bool LevelData::ModifyRecover() {
  // With `recover` {10, 4, 3}, pairs 10, 20 and 30 return true; after that `nRecoverCount` is 0
  // and the counting stops.
  if (!IsRecoverLv() || nRecoverCount <= 0 || --nRecoverRemove != 0) return false;
  nRecoverRemove = recover.front();
  --nRecoverCount;
  return true;
}

}  // namespace twinpath

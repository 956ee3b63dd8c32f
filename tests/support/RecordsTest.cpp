/*
 * Builds a scene of empty roots and starts the game's managers on it. The dialog roots come first,
 * then the tables, then the star map around the records. After a restart the whole sequence runs
 * again.
 */
#include "support/RecordsTest.h"

#include "framework/dialogs/SceneMgr.h"
#include "framework/registry/Global.h"
#include "mainscreen/starmap/StarMapMgr.h"
#include "mainscreen/tables/DataCfg.h"
#include "playerdata/cloud/DBMgr.h"

namespace twinpath {

void RecordsTest::Load() {
  Node& roots = Build(R"({ "anchor": "fill", "children": [
    { "name": "NativeBridge", "components": { "NativeReceiver": {} } },
    { "name": "MainRoot", "anchor": "fill" },
    { "name": "TopRoot", "anchor": "fill" } ] })");
  SceneMgr::SetRoots(roots.Child("MainRoot"), roots.Child("TopRoot"));
  DataCfg::Init();
  Global::pStarMapMgr().LoadCfgs();
  DBMgr::I().Init();
  Global::pStarMapMgr().Init();
}

void RecordsTest::RestartAndLoad() {
  game().Restart();
  Load();
}

}  // namespace twinpath

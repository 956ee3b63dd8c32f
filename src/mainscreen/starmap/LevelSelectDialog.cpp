/*
 * Shows one star's levels and, when a row's click arrives as an event, closes the dialog and loads
 * the game scene for that level.
 */
#include "mainscreen/starmap/LevelSelectDialog.h"

#include <fmt/core.h>

#include "framework/dialogs/SceneMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/localisation/LanguageExtend.h"
#include "framework/logging/MDebug.h"
#include "framework/registry/Global.h"
#include "linkgame/levels/LevelMgr.h"

namespace twinpath::StarMap {

bool PlayLevel(int index) {
  // The challenge flag and the level are set before the load, so they are in place when the scene
  // starts.
  Global::SetIsChallengeLv(false);
  Global::pLevel().SetnCurLv(index);
  return SceneMgr::LoadScene("GameScene", "StarMap");
}

void LevelSelectDialog::Bind(Fields& fields) {
  fields.Required("pDialog", pDialog);
  fields.Required("pScroll", pScroll);
  fields.Required("textTile", textTile);
  fields.Required("starName", starName_);
  fields.Required("world", world_);
}

void LevelSelectDialog::OnEnable() {
  // Paired with OnDisable, so a disabled dialog does not react to the event.
  DispatcherMgr::On(Events::kSelectLevelGo, this, &LevelSelectDialog::SelectLevelGo);
}

void LevelSelectDialog::OnDisable() {
  DispatcherMgr::Off(Events::kSelectLevelGo, this, &LevelSelectDialog::SelectLevelGo);
}

void LevelSelectDialog::Init(const StarMapCfg& star) {
  MDebug::Log(fmt::format("Star {} ({}): levels {} to {}", star.id, star.name, star.min, star.max));
  // Has to be set before the list's OnStart, which works out its number of rows from the count.
  pScroll->cfg = star;
  textTile->SetText(Global::pStarMapMgr().GetStarToString(star));
  starName_->SetText(LanguageExtend::Localise(star.name));
}

void LevelSelectDialog::SelectLevelGo(int index) {
  pDialog->Close();
  // Without a level to go to, the map takes the back key again as the dialog's own close would have let it.
  if (!PlayLevel(index)) pDialog->func_callback_close();
}

}  // namespace twinpath::StarMap

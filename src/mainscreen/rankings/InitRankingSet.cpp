/*
 * Leads from a click to the ranking dialog, by way of the name dialog if local storage is in use
 * without a name. Either way ends in `OpenIfNamed`, so a name dialog closed without a name opens
 * nothing.
 */
#include "mainscreen/rankings/InitRankingSet.h"

#include "framework/dialogs/SceneMgr.h"
#include "mainscreen/rankings/RankingMgr.h"
#include "playerdata/cloud/DBMgr.h"
#include "playerdata/records/Storage.h"
#include "playerdata/settings/SetNameDialog.h"

namespace twinpath {
namespace {

bool HasName() { return !DBMgr::I().bUseLocalStorage || Storage::HasUserLocalName(); }

void OpenIfNamed() {
  if (HasName()) SceneMgr::AddNode("Prefab/RankingListDialog");
}

}  // namespace

void InitRankingSet::Bind(Fields& fields) {
  BindClick(fields, "ClickBtnGo", this, &InitRankingSet::ClickBtnGo);
}

void InitRankingSet::OnCreate() { RankingMgr::BeginWeekIfDue(); }

void InitRankingSet::ClickBtnGo() {
  if (HasName()) return OpenIfNamed();
  SetNameDialog* dialog = SceneMgr::AddNode<SetNameDialog>("Prefab/SetNameDialog");
  if (!dialog) return;
  dialog->func_callback_close = {this, OpenIfNamed};
  dialog->Show();
}

}  // namespace twinpath

/*
 * Shows the player's name and opens the profile on a click. The name is drawn on creation and
 * again when the user data or the language changes.
 */
#include "playerdata/settings/InitUserInfoSet.h"

#include "framework/dialogs/SceneMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/localisation/LanguageExtend.h"
#include "framework/localisation/LanguageManager.h"
#include "framework/widgets/MButton.h"
#include "playerdata/cloud/DBMgr.h"

namespace twinpath {

std::string ShownPlayerName() {
  const std::string& name = DBMgr::I().sName();
  // "Guest" is a stored marker, not a text to show, so it is translated at each call. The match is
  // exact: "guest" is shown as it stands.
  return name == "Guest" ? LanguageExtend::Localise("Profile.Guest") : name;
}

void InitUserInfoSet::Bind(Fields& fields) {
  fields.Required("textName", textName);
  fields.Optional("imgHead", imgHead);
  BindClick(fields, "ClickBtnOpenInfo", this, &InitUserInfoSet::ClickBtnOpenInfo);
}

void InitUserInfoSet::OnCreate() {
  UpdateInfo();
  DispatcherMgr::On(Events::kUpdateUserData, this, &InitUserInfoSet::UpdateInfo);
  LanguageManager::Instance().AddEventHandler({this, &InitUserInfoSet::UpdateInfo});
}

void InitUserInfoSet::OnDisable() {
  DispatcherMgr::Off(Events::kUpdateUserData, this, &InitUserInfoSet::UpdateInfo);
}

void InitUserInfoSet::ClickBtnOpenInfo() {
  // Without Firebase the click does nothing.
  if (DBMgr::I().bCanUseFirebase) SceneMgr::AddNode("Prefab/UserDetailInfoDialog");
}

}  // namespace twinpath

/*
 * Fills the profile dialog from the account, the progress and the backpack, and offers sign-in or
 * sign-out. `Update_UserData` redraws everything from the current data; it runs once on creation
 * and again at each `kUpdateUserData` event until the component is disabled. The click handlers
 * change no label themselves.
 */
#include "playerdata/settings/InitUserDetailInfoSet.h"

#include "engine/Application.h"
#include "engine/core/RunScoped.h"
#include "engine/host/Host.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/localisation/LanguageExtend.h"
#include "framework/registry/Global.h"
#include "playerdata/Needs.h"
#include "playerdata/analytics/SDKAnalytics.h"
#include "playerdata/cloud/DBMgr.h"
#include "playerdata/cloud/PlatformIcon.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/Storage.h"
#include "playerdata/settings/InitUserInfoSet.h"

namespace twinpath {

void InitUserDetailInfoSet::Bind(Fields& fields) {
  fields.Optional("imgHead", imgHead);
  fields.Required("textName", textName);
  fields.Required("textUid", textUid);
  fields.Required("textMaxLv", textMaxLv);
  fields.Required("textStar", textStar);
  fields.Required("textGold", textGold);
  fields.Required("textProp1", textProp1);
  fields.Required("textProp2", textProp2);
  fields.Required("textProp3", textProp3);
  fields.Required("btnSignIn", btnSignIn);
  fields.Required("btnSignOut", btnSignOut);
  fields.Required("btnCopyUid", btnCopyUid);
  fields.Required("spPlatform", spPlatform);

  BindClick(fields, "ClickSignIn", this, &InitUserDetailInfoSet::ClickSignIn);
  BindClick(fields, "ClickSignOut", this, &InitUserDetailInfoSet::ClickSignOut);
  BindClick(fields, "ClickCopyUID", this, &InitUserDetailInfoSet::ClickCopyUID);
}

void InitUserDetailInfoSet::OnCreate() {
  pDialog = GetNode().Get<DialogShow>();
  DispatcherMgr::On(Events::kUpdateUserData, this, &InitUserDetailInfoSet::Update_UserData);
  // The event reports later changes only, so the first filling needs a direct call.
  Update_UserData();
  SDKAnalytics::I()
      .Track("LogIn_Click")
      .Add("Level_ID", Storage::MaxLevel() + 1)
      .Add("IsNew", Global::bFirstDay())
      .Send();
}

void InitUserDetailInfoSet::OnDisable() {
  // Must name the same event, object and method as the `On` in `OnCreate`, or updates would go on
  // reaching a disabled dialog.
  DispatcherMgr::Off(Events::kUpdateUserData, this, &InitUserDetailInfoSet::Update_UserData);
}

void InitUserDetailInfoSet::Update_UserData() {
  textName->SetText(ShownPlayerName());
  textUid->SetText("ID:" + DBMgr::I().sUID());
  // Without an account there is no ID, and nothing to copy.
  btnCopyUid->GetNode().SetActive(!DBMgr::I().sUID().empty());
  LanguageExtend::SetLBy(*textMaxLv, Storage::MaxLevel() + 1);
  textStar->SetText(std::to_string(Needs::MapStarCount()));

  const DBStruct::Backpack& backpack = DB::Backpack().D();
  textGold->SetText(std::to_string(backpack.Count(PropID::Money)));
  textProp1->SetText(std::to_string(backpack.Count(PropID::Refresh)));
  textProp2->SetText(std::to_string(backpack.Count(PropID::Hint)));
  textProp3->SetText(std::to_string(backpack.Count(PropID::Atlas)));

  // Local storage stands for not being signed in, so exactly one of the two buttons is visible.
  const bool isLocal = DBMgr::I().bUseLocalStorage;
  btnSignIn->GetNode().SetActive(isLocal);
  btnSignOut->GetNode().SetActive(!isLocal);
  // The icon is a child of the sign-out button, so it appears only with that button.
  ShowPlatformIcon(btnSignOut->GetNode().Child("ImgLogin"), spPlatform);
}

void InitUserDetailInfoSet::ClickSignIn() { SceneMgr::AddNode("Prefab/LoginDialog"); }

void InitUserDetailInfoSet::ClickSignOut() {
  // The back key may close the profile while the question stands.
  const auto answer = [dialog = pDialog](bool yes) {
    // Any answer but yes leaves both the session and the profile as they are.
    if (!yes) return;
    SdkFirebaseAuth::SignOut(true);
    // The reference is tested because the profile may be gone by the time the answer comes.
    if (dialog) dialog->Close();
  };
  // `WholeRun()` is given as the owner in place of this component, so the answer still signs out
  // if the profile was closed first.
  Global::CreateTipDialog("Language118", true, {WholeRun(), answer});
}

void InitUserDetailInfoSet::ClickCopyUID() {
  if (DBMgr::I().sUID().empty()) return;
  // Copies the label as shown, so the clipboard gets the "ID:" prefix along with the ID.
  App().GetHost().SetClipboard(textUid->Value());
  Global::CreateTipDialog("Language135");
}

}  // namespace twinpath

/*
 * Runs a sign-in from the waiting overlay to the account's document. `Login` asks the cloud to
 * sign in, `ReadAccount` fetches the document, and an event passes it on with its status. A
 * failure on the way ends in `GiveUp`, which signs out again.
 */
#include "playerdata/cloud/SdkLOGIN.h"

#include "engine/Application.h"
#include "engine/core/RunScoped.h"
#include "engine/host/Cloud.h"
#include "engine/host/Host.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/registry/Global.h"
#include "playerdata/cloud/DBMgr.h"
#include "playerdata/cloud/SdkFirebaseDB.h"
#include "playerdata/records/DBNames.h"
#include "playerdata/records/Storage.h"

namespace twinpath {

SdkLOGIN& SdkLOGIN::instance() { return RunScoped<SdkLOGIN>(); }

void SdkLOGIN::Login(const std::string& platform) {
  SceneMgr::OpenWaiting(-1, 0);
  // In local mode the acted-out sign-in is all there is, and no document is read.
  if (LoginTest(platform)) return;
  const auto done = [this, platform](bool signedIn) {
    // A reported success without an account to show for it counts as a failure too.
    if (!signedIn || !SdkFirebaseAuth::getUserInfo()) return GiveUp("Login.NotConnected");
    ReadAccount(platform);
  };
  App().GetHost().Service<Cloud>().SignIn(platform, {this, done});
}

bool SdkLOGIN::LoginTest(std::string_view tag) {
  if (DBMgr::I().bCanUseFirebase) return false;
  Storage::SetEditorUserID("ReloginTest_" + std::string(tag));
  DBMgr::I().LoginAfter(tag);
  return true;
}

void SdkLOGIN::ReadAccount(const std::string& platform) {
  DBMgr::I().LoginAfter(platform);
  const auto merge = [](const std::string& document, const std::string& status) {
    // The merge would take an account that cannot be read for an empty one, and overwrite it.
    if (status == SdkFirebaseDB::kFailed) return GiveUp("Login.CannotRead");
    // An account with no document yet gets here as well, with the status "none".
    DispatcherMgr::Emit(Events::kLoginFinishReadData, document, status);
  };
  SdkFirebaseDB::ReadDoc(DBNames::Accounts, DBMgr::I().sUID(), {this, merge});
}

void SdkLOGIN::GiveUp(std::string_view tip) {
  // `false` keeps the progress on this device.
  SdkFirebaseAuth::SignOut(false);
  SceneMgr::CloseWaiting();
  Global::CreateTipDialog(tip);
}

}  // namespace twinpath

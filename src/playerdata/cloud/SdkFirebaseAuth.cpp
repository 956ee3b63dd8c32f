/*
 * Wraps the host's `Cloud` service for questions about the signed-in account and for signing out.
 * Signing out also resets the local side: `DBMgr` and the editor user id in `Storage`.
 */
#include "playerdata/cloud/SdkFirebaseAuth.h"

#include "engine/Application.h"
#include "engine/host/Host.h"
#include "framework/logging/MDebug.h"
#include "playerdata/cloud/DBMgr.h"
#include "playerdata/records/Storage.h"

namespace twinpath::SdkFirebaseAuth {
namespace {

Cloud& Service() { return App().GetHost().Service<Cloud>(); }

}  // namespace

void Init() { MDebug::Log("SdkFirebaseAuth init"); }

std::optional<UserInfo> getUserInfo() {
  const std::optional<CloudAccount> account = Service().Account();
  if (!account) return std::nullopt;
  return UserInfo{account->uid, account->name};
}

CloudAccount getAccount() {
  if (DBMgr::I().bCanUseFirebase) MDebug::Log("ProviderData getAccount");
  return Service().Account().value_or(CloudAccount{});
}

void login(std::string_view param) { Log::Info("login param:" + std::string(param)); }

void SignOut(bool b_clear) {
  Service().SignOut();
  // Either way `DBMgr` lets go of the account; without `b_clear` only the user id and the
  // listeners go.
  if (b_clear) {
    DBMgr::I().Logout();
  } else {
    DBMgr::I().SetUserID(std::nullopt);
    DBMgr::I().ClearListen();
  }
  // `SdkLOGIN::LoginTest` stores such an id, which must not outlast the sign-out.
  Storage::SetEditorUserID("");
}

}  // namespace twinpath::SdkFirebaseAuth

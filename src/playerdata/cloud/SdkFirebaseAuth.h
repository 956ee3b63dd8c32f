#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/host/Cloud.h"

/// The sign-in adapter.
namespace twinpath::SdkFirebaseAuth {

struct UserInfo {
  std::string uid;
  std::string name;
};

void Init();
/// Nothing when nobody is signed in.
std::optional<UserInfo> getUserInfo();
/// All empty when nobody is signed in.
CloudAccount getAccount();
void login(std::string_view param);
/// Returns to local mode; `b_clear` also wipes the progress on this device.
void SignOut(bool b_clear);

}  // namespace twinpath::SdkFirebaseAuth

#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace twinpath {

/// Signs in with a provider behind the waiting overlay, and hands the account to `LoginFinishListen`.
class SdkLOGIN : public Object {
 public:
  static SdkLOGIN& instance();

  void FacebookLogin() { Login("facebook"); }
  void GoogleLogin() { Login("google"); }
  /// Where the cloud may not be used, acts out a sign-in and says so.
  bool LoginTest(std::string_view tag);

  /// Ends a sign-in that cannot go on: the game stays with the progress on this device, and shows `tip`.
  static void GiveUp(std::string_view tip);

 private:
  void Login(const std::string& platform);
  void ReadAccount(const std::string& platform);
};

}  // namespace twinpath

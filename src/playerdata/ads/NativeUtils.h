#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "engine/host/NativeBridge.h"

namespace twinpath {

/// The bridge to the plug-in of the channel (the app store) that the game came from, in builds that use one.
class NativeUtils : public Object {
 public:
  static NativeUtils& ins();
  NativeUtils();

  void agreePrivacy(bool isAgree) { Call("agreePrivacy", isAgree); }
  void Login() { Call("login"); }
  void enterGame() { Call("enterGame"); }
  /// Asks whether to quit: through the channel, or else with the game's own dialog.
  void exit();

  /// A message of the plug-in: "exit", or the result of its identity check.
  void sdkCall(std::string_view param);

 private:
  void Call(std::string_view method, const Json& argument = {});

  NativeObject* joSdk = nullptr;
};

}  // namespace twinpath

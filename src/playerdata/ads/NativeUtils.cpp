/*
 * Passes requests to the channel's plug-in and acts on the messages that come back.
 */
#include "playerdata/ads/NativeUtils.h"

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/core/RunScoped.h"
#include "engine/host/Host.h"
#include "framework/dialogs/QuitGameDialog.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/extend/StringExtend.h"
#include "framework/logging/MDebug.h"
#include "playerdata/cloud/GGameConfig.h"
#include "playerdata/identity/DBIdentity.h"
#include "playerdata/identity/IdentityManager.h"

namespace twinpath {

NativeUtils& NativeUtils::ins() { return RunScoped<NativeUtils>(); }

NativeUtils::NativeUtils() {
  // Without a channel `joSdk` stays null: `Call` then does nothing, and `exit` falls back on the
  // game's dialog.
  if (!GGameConfig::useChannelSdk()) return;
  joSdk = App().GetHost().Service<NativeBridge>().Find("com.ravo.SdkProxy", "ins");
}

void NativeUtils::exit() {
  if (joSdk) return Call("exit");
  QuitGameDialog* dialog = SceneMgr::AddNode<QuitGameDialog>("Prefab/QuitGameDialog");
  if (!dialog) return;
  dialog->func_callback_sure = {this, [] { App().Quit(); }};
  dialog->Show();
}

void NativeUtils::sdkCall(std::string_view param) {
  if (param == "exit") return App().Quit();
  const auto refuse = [param] { MDebug::LogError(fmt::format("error param: {}", param)); };
  const std::vector<std::string> parts = StringExtend::Split(param, '|');
  // The first part is not looked at. "a|succ|20" stores the age 20 and moves the identity state to
  // Time, while "a|fail|exit" shows the end-of-game message. Fewer than three parts are logged and
  // dropped.
  if (parts.size() < 3) return refuse();

  if (parts[1] == "succ") {
    const std::optional<int> age = StringExtend::TryParseInt(parts[2]);
    // A result without a readable age changes nothing, so the state never advances on an unknown
    // age.
    if (!age) return refuse();
    DBIdentity::I().setAge(*age);
    IdentityManager::ins().changeState(IdentityState::Time);
  } else if (parts[2] == "exit") {
    IdentityManager::ins().showGameEndPop(IdentityManager::kWeekdayLimitMessage);
  }
}

void NativeUtils::Call(std::string_view method, const Json& argument) {
  if (joSdk) joSdk->Call(method, argument);
}

}  // namespace twinpath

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

namespace twinpath {

NativeUtils& NativeUtils::ins() { return RunScoped<NativeUtils>(); }

NativeUtils::NativeUtils() {
  if (!GGameConfig::useChannelSdk()) return;
  joSdk = App().GetHost().Service<NativeBridge>().Find("com.ravo.SdkProxy", "ins");
}

void NativeUtils::exit() {
  if (joSdk) return Call("exit");
  auto& dialog = SceneMgr::AddNode<QuitGameDialog>("Prefab/QuitGameDialog");
  dialog.func_callback_sure = {this, [] { App().Quit(); }};
  dialog.Show();
}

void NativeUtils::sdkCall(std::string_view param) {
  if (param == "exit") return App().Quit();
  if (StringExtend::Split(param, '|').size() < 3) MDebug::LogError(fmt::format("error param: {}", param));
}

void NativeUtils::Call(std::string_view method, const Json& argument) {
  if (joSdk) joSdk->Call(method, argument);
}

}  // namespace twinpath

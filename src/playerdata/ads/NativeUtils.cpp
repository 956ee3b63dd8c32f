#include "playerdata/ads/NativeUtils.h"

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/core/RunScoped.h"
#include "engine/host/Host.h"
#include "framework/extend/StringExtend.h"
#include "framework/logging/MDebug.h"
#include "playerdata/cloud/GGameConfig.h"

namespace twinpath {

NativeUtils& NativeUtils::ins() { return RunScoped<NativeUtils>(); }

NativeUtils::NativeUtils() {
  if (!GGameConfig::useChannelSdk()) return;
  joSdk = App().GetHost().Service<NativeBridge>().Find("com.ravo.SdkProxy", "ins");
}

void NativeUtils::sdkCall(std::string_view param) {
  if (param == "exit") return App().Quit();
  if (StringExtend::Split(param, '|').size() < 3) MDebug::LogError(fmt::format("error param: {}", param));
}

void NativeUtils::Call(std::string_view method, const Json& argument) {
  if (joSdk) joSdk->Call(method, argument);
}

}  // namespace twinpath

/*
 * Routes a plug-in message by its method name to the advertisement bridge or the channel bridge,
 * and ignores other names.
 */
#include "playerdata/ads/NativeReceiver.h"

#include "playerdata/ads/AdManagerProxy.h"
#include "playerdata/ads/NativeUtils.h"

namespace twinpath {

void NativeReceiver::OnMessage(std::string_view method, std::string_view text) {
  if (method == "nativeCall") AdManagerProxy::I().nativeCall(text);
  if (method == "sdkCall") NativeUtils::ins().sdkCall(text);
}

}  // namespace twinpath

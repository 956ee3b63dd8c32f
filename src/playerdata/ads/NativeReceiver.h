#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace twinpath {

/// Sits on the node "NativeBridge", to which the plug-ins address their messages, and passes them on.
class NativeReceiver : public Component {
 public:
  void OnMessage(std::string_view method, std::string_view text) override;
};

}  // namespace twinpath

#pragma once

#include "engine/scene/Component.h"

namespace twinpath {

/// Keeps the graphics below its node out of hit testing unless they are raycast targets. As with `MImage`,
/// the engine sees to that by itself, so `onShow` finds nothing left to do.
class UnregisterGraphicRaycast : public Component {
 public:
  void onShow() {}
};

}  // namespace twinpath

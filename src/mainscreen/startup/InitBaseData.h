#pragma once

#include "engine/scene/Component.h"

namespace twinpath {

/// Reports the launch to analytics.
class InitBaseData : public Component {
 protected:
  void OnStart() override;
};

}  // namespace twinpath

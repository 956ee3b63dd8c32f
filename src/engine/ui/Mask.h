#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/NodeContext.h"

namespace twinpath {

/// Keeps drawing and touches, of its node and all below it, inside the node's rectangle.
class Mask : public Component {
 public:
  void Restrict(NodeContext& context) const override {
    context.clip = context.clip.Intersect(context.toWorld.Bounds(context.rect));
  }
};

}  // namespace twinpath

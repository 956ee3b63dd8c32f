#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace twinpath {

/// Gives a node the scale `from` and lets it settle at its natural size.
inline Tween Pulse(Node& node, float from, float seconds) {
  Tweens::KillOf(node);
  node.SetScale(from);
  return Tweens::ScaleTo(node, 1.f, seconds);
}

}  // namespace twinpath

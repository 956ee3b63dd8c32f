#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace twinpath {

/// Gives its node's rectangle a tag by which game code can find it at a point. It does not stop touches.
class Collider : public Component {
 public:
  std::string tag;

  /// The live colliders with `tag` that contain a world point, topmost first.
  static std::vector<Collider*> AllAt(Vec2 point, std::string_view tag);

  void Bind(Fields& fields) override;
};

}  // namespace twinpath

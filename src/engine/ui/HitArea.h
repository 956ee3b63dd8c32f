#pragma once

#include "engine/scene/Fields.h"

namespace twinpath {

/// Catches touches on its node's rectangle without drawing anything.
class HitArea : public Component {
 public:
  /// A smaller node still catches this much round its centre, so that a finger can hit it.
  Vec2 minimum{};

  void Bind(Fields& fields) override { fields.Optional("minimum", minimum); }

  bool Catches(Vec2 point, const Rect& nodeRect) const override {
    return Rect::Around(nodeRect.Centre(), glm::max(nodeRect.Size(), minimum)).Contains(point);
  }
};

}  // namespace twinpath

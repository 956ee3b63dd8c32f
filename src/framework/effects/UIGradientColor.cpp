/*
 * Recolours a whole mesh in two passes: the first finds its extent along one axis, the second
 * turns each corner's place in it into a gradient position.
 */
#include "framework/effects/UIGradientColor.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Ramp.h"
#include "engine/scene/Fields.h"

namespace twinpath {

void UIGradientColor::Bind(Fields& fields) {
  fields.Optional("GradientType", GradientType);
  fields.Optional("Offset", Offset);
  fields.Required("gradient", gradient);
}

void UIGradientColor::Modify(Mesh& mesh) {
  const int axis = GradientType == Type::Horizontal ? 0 : 1;
  float low = INFINITY, high = -INFINITY;
  for (const Quad& quad : mesh.quads) {
    for (const Vertex& corner : quad.corners) {
      low = std::min(low, corner.position[axis]);
      high = std::max(high, corner.position[axis]);
    }
  }
  for (Quad& quad : mesh.quads) {
    for (Vertex& corner : quad.corners) {
      // With an extent from 0 to 200 and an Offset of 0.1, a corner at 50 samples at 0.25 - 0.1 =
      // 0.15. A mesh without extent uses 0 instead of dividing by zero.
      const float part = high > low ? (corner.position[axis] - low) / (high - low) : 0;
      corner.color = RampAt(gradient, part - Offset, kWhite);
    }
  }
}

}  // namespace twinpath

#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace twinpath {

/// Colours the corners of its graphic's mesh along a gradient.
class UIGradientColor : public MeshEffect {
 public:
  enum class Type { Vertical, Horizontal };

  Type GradientType = Type::Vertical;
  /// Shifts the gradient up or to the right, as a part of the mesh's extent.
  float Offset = 0;
  /// Evenly spread, from the bottom or from the left.
  std::vector<Color> gradient;

  void Bind(Fields& fields) override;
  void Modify(Mesh& mesh) override;
};

}  // namespace twinpath

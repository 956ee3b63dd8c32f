#pragma once

#include "engine/ui/Graphic.h"

namespace twinpath {

/// Gives each letter of the text on its node a gradient from top to bottom. The outline keeps its colour.
class TextVerticalGradientTwoColor : public MeshEffect {
 public:
  Color colorTop{1, 0, 0};
  Color colorBottom{0, 1, 0};

  void Bind(Fields& fields) override;
  void Modify(Mesh& mesh) override;
};

}  // namespace twinpath

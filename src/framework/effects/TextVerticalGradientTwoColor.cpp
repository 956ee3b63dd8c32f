/*
 * Overwrites the corner colours of each character's fill quad, which it finds through the quad
 * indices that the node's Text keeps for its lines.
 */
#include "framework/effects/TextVerticalGradientTwoColor.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace twinpath {

void TextVerticalGradientTwoColor::Bind(Fields& fields) {
  fields.Optional("colorTop", colorTop);
  fields.Optional("colorBottom", colorBottom);
}

void TextVerticalGradientTwoColor::Modify(Mesh& mesh) {
  const Text* text = GetNode().Find<Text>();
  if (!text) return;
  for (const Text::Line& line : text->Lines()) {
    for (const Text::Character& character : line) {
      // A character may have no fill quad, and then there is no index to read.
      if (!character.fill) continue;
      auto& [topLeft, topRight, bottomRight, bottomLeft] = mesh.quads[*character.fill].corners;
      topLeft.color = topRight.color = colorTop;
      bottomRight.color = bottomLeft.color = colorBottom;
    }
  }
}

}  // namespace twinpath

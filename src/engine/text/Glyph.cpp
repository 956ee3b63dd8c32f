#include "engine/text/Glyph.h"

#include "engine/host/FontLoader.h"

namespace twinpath {
namespace {

/// Clear pixels round the shape, for its edge to fade into.
constexpr float kMargin = 1;

}  // namespace

Glyph::Glyph(Typeface& face, char32_t code, const Rect& ink, int pixelsPerEm, float growth)
    : face_(face),
      code_(code),
      pixelsPerEm_(pixelsPerEm),
      growth_(growth),
      min_(glm::floor(ink.min * Vec2(pixelsPerEm) - growth - kMargin)),
      max_(glm::ceil(ink.max * Vec2(pixelsPerEm) + growth + kMargin)) {}

Bitmap Glyph::Pixels() const {
  Coverage shape(max_.x - min_.x, max_.y - min_.y);
  face_.Draw(code_, pixelsPerEm_, {-min_.x, max_.y}, shape);
  return shape.Thickened(growth_).InWhite();
}

}  // namespace twinpath

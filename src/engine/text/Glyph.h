#pragma once

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace twinpath {

class Typeface;

/// The picture of one character at one size in pixels, in white. It is rasterised only if it gets drawn.
class Glyph : public Picture {
 public:
  /// `ink` is in ems; the shape is thickened by `growth` pixels all round.
  Glyph(Typeface& face, char32_t code, const Rect& ink, int pixelsPerEm, float growth);

  /// Where the picture goes, in ems from the pen.
  Rect Bounds() const { return {Vec2(min_) / Vec2(pixelsPerEm_), Vec2(max_) / Vec2(pixelsPerEm_)}; }
  Bitmap Pixels() const override;
  int Area() const override { return (max_.x - min_.x) * (max_.y - min_.y); }

 private:
  Typeface& face_;
  char32_t code_;
  int pixelsPerEm_;
  float growth_;
  Vec2Int min_, max_;
};

}  // namespace twinpath

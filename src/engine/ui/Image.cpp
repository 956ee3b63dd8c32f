/*
 * Builds the quads that show a sprite in its node. BuildMesh settles the rectangle to draw in and
 * the part of the picture to show, then ends in one of three ways: a radial fan, nine slices or a
 * single quad. A new sprite or fill amount only marks the mesh dirty, and the base class asks for
 * the build when the mesh is next needed.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace twinpath {

void Image::Bind(Fields& fields) {
  Graphic::Bind(fields);
  fields.Optional("sprite", sprite_);
  fields.Optional("fit", fit_);
  fields.Optional("fill", fill_);
  fields.Optional("fillAmount", fillAmount_);
}

void Image::SetSprite(const Sprite* sprite) {
  sprite_ = sprite;
  SetDirty();
}

void Image::SetNativeSize() {
  if (sprite_) GetNode().SetSize(sprite_->size);
}

void Image::SetFillAmount(float amount) {
  fillAmount_ = amount > 0 ? std::min(amount, 1.f) : 0;  // 0 / 0 gives an empty bar too
  SetDirty();
}

void Image::BuildMesh(Mesh& mesh, const Rect& nodeRect) {
  if (!sprite_ || nodeRect.IsEmpty() || (fill_ != Fill::None && fillAmount_ == 0)) return;

  Rect rect = nodeRect;
  Rect uv = kWholePicture;
  const Vec2 stretch = rect.Size() / sprite_->size;
  if (fit_ == Fit::Contain)
    rect = Rect::Around(rect.Centre(), sprite_->size * std::min(stretch.x, stretch.y));
  // A 100 by 50 sprite in a 200 by 200 node has a stretch of (2, 4), so the picture shows (0.5, 1)
  // of itself: the middle half of its width.
  if (fit_ == Fit::Cover) uv = Rect::Around(uv.Centre(), stretch / std::max(stretch.x, stretch.y));

  const bool sliced = sprite_->slice != Insets{};
  // Picture pixels per unit of layout. Sliced corners are drawn at the sprite's own size, so there
  // the node's size does not count.
  const Vec2 density = sprite_->PixelSize() * uv.Size() / (sliced ? sprite_->size : rect.Size());
  mesh.density = std::min(density.x, density.y);

  if (fill_ == Fill::Clockwise || fill_ == Fill::Anticlockwise) return AddSector(mesh, rect);
  if (fill_ == Fill::Horizontal) {
    rect.max.x = Lerp(rect.min.x, rect.max.x, fillAmount_);
    uv.max.x = Lerp(uv.min.x, uv.max.x, fillAmount_);
  }
  if (sliced) return AddSliced(mesh, rect);
  mesh.AddRect(rect, sprite_, uv);
}

void Image::AddSliced(Mesh& mesh, const Rect& rect) const {
  const Vec2 low(sprite_->slice.left, sprite_->slice.bottom);
  const Vec2 high(sprite_->slice.right, sprite_->slice.top);
  // Borders that do not fit shrink evenly, so that corners stay round; a bar that is nearly empty keeps its
  // height.
  Vec2 shrink = glm::min(rect.Size() / glm::max(low + high, Vec2(1)), Vec2(1));
  // With borders of 20 on every side, a 10 by 40 rectangle gives (0.25, 1); without a fill both
  // become 0.25.
  if (fill_ == Fill::None) shrink = Vec2(std::min(shrink.x, shrink.y));

  const std::array points = {rect.min, rect.min + low * shrink, rect.max - high * shrink, rect.max};
  const std::array uvs = {Vec2(0), low / sprite_->size, Vec2(1) - high / sprite_->size, Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect cell{{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}};
      // Where a border is zero or the borders use up the whole rectangle, some cells have no area.
      if (!cell.IsEmpty()) mesh.AddRect(cell, sprite_, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
    }
  }
}

// A fan of up to eight triangles from the centre to the rectangle's edge.
void Image::AddSector(Mesh& mesh, const Rect& rect) const {
  const float side = fill_ == Fill::Clockwise ? 1 : -1;
  const auto vertexAt = [&](Vec2 uv) { return Vertex{rect.At(uv), uv}; };
  const auto edgeAt = [&](float turn) {
    const Vec2 ray(side * std::sin(Radians(360 * turn)), std::cos(Radians(360 * turn)));
    // Dividing by the longer part pushes the ray out to the edge of the square: at an eighth of a
    // turn both parts are equal, which lands in a corner.
    return vertexAt(Vec2(0.5f) + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
  };
  constexpr float kEighth = 0.125f;
  // Steps of an eighth end at corners and middles of sides, so no triangle cuts a corner off. A
  // fill of 0.3 takes three, the last one shortened.
  for (float turn = 0; turn < fillAmount_; turn += kEighth) {
    const Vertex end = edgeAt(std::min(turn + kEighth, fillAmount_));
    mesh.quads.push_back({{vertexAt(Vec2(0.5f)), edgeAt(turn), end, end}, sprite_});
  }
}

}  // namespace twinpath

#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace twinpath {

struct Vertex {
  Vec2 position{};
  /// From (0, 0) at the picture's bottom left to (1, 1) at its top right. Pictures do not repeat.
  Vec2 uv{};
  Color color;
};

/// Four corners in order round the edge; a triangle repeats its last one.
struct Quad {
  std::array<Vertex, 4> corners;
  /// None is plain white.
  const Picture* picture = nullptr;
};

inline constexpr Rect kWholePicture{{0, 0}, {1, 1}};

/// The quads of one graphic, in its node's space.
struct Mesh {
  std::vector<Quad> quads;
  /// Picture pixels to one unit, by which the renderer picks a reduced copy; 0 draws the picture as it is.
  float density = 0;
  /// Light rather than paint: it brightens what lies behind.
  bool additive = false;

  /// Adds the corners top left, top right, bottom right, bottom left.
  Quad& AddRect(const Rect& rect, const Picture* picture, const Rect& uv = kWholePicture,
                Color color = kWhite) {
    return quads.emplace_back(Quad{{{{{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color},
                                     {rect.max, uv.max, color},
                                     {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
                                     {rect.min, uv.min, color}}},
                                   picture});
  }
};

}  // namespace twinpath

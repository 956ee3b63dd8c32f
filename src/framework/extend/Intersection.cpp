/*
 * Geometric tests that build on one another: `RectPolygon` uses `linePolygon`, which uses
 * `lineLine`. `CountEdges` walks the sides of a polygon for them, and nothing is kept between
 * calls.
 */
#include "framework/extend/Intersection.h"

#include <algorithm>
#include <array>

namespace twinpath::Util::Intersection {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

template <class Test>
int CountEdges(std::span<const Vec2> polygon, Test test) {
  // The modulo joins the last corner to the first. An empty polygon has no edges and counts 0.
  int count = 0;
  for (size_t i = 0; i < polygon.size(); ++i) count += test(polygon[i], polygon[(i + 1) % polygon.size()]);
  return count;
}

}  // namespace

bool lineLine(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
  const float d = Cross(a2 - a1, b2 - b1);
  if (d == 0) return false;
  // For (0,0)-(2,2) and (0,2)-(2,0), `d` is -8 and both shares are 0.5, so they meet halfway.
  // Shares of exactly 0 or 1 count, so touching ends meet.
  const float alongB = Cross(a2 - a1, a1 - b1) / d;
  const float alongA = Cross(b2 - b1, a1 - b1) / d;
  return alongA >= 0 && alongA <= 1 && alongB >= 0 && alongB <= 1;
}

bool linePolygon(Vec2 a1, Vec2 a2, std::span<const Vec2> polygon) {
  return CountEdges(polygon, [&](Vec2 from, Vec2 to) { return lineLine(a1, a2, from, to); }) > 0;
}

bool pointInPolygon(Vec2 point, std::span<const Vec2> polygon) {
  // Counts the edges that a ray towards greater x crosses. An edge needs one end above the point
  // and one not, which leaves out level edges and so a division by zero.
  const int crossings = CountEdges(polygon, [point](Vec2 from, Vec2 to) {
    return (from.y > point.y) != (to.y > point.y) &&
           point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
  });
  return crossings % 2 == 1;
}

bool RectPolygon(const Rect& rect, std::span<const Vec2> polygon) {
  // The edge test alone would miss a shape that lies wholly inside the other, hence the two corner
  // tests.
  const std::array corners{rect.min, rect.At({1, 0}), rect.max, rect.At({0, 1})};
  return CountEdges(corners, [&](Vec2 from, Vec2 to) { return linePolygon(from, to, polygon); }) > 0 ||
         std::ranges::any_of(polygon, [&](Vec2 vertex) { return rect.Contains(vertex); }) ||
         std::ranges::any_of(corners, [&](Vec2 corner) { return pointInPolygon(corner, polygon); });
}

}  // namespace twinpath::Util::Intersection

#pragma once

#include <span>

#include "engine/core/Math.h"

/// Whether shapes in the plane meet. A polygon is the list of its corners.
namespace twinpath::Util::Intersection {

/// Parallel segments never meet.
bool lineLine(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
bool linePolygon(Vec2 a1, Vec2 a2, std::span<const Vec2> polygon);
bool pointInPolygon(Vec2 point, std::span<const Vec2> polygon);
bool RectPolygon(const Rect& rect, std::span<const Vec2> polygon);

}  // namespace twinpath::Util::Intersection

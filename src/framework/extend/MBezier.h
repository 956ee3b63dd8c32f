#pragma once

#include <vector>

#include "engine/core/Math.h"

/// Quadratic and cubic Bézier curves.
namespace twinpath::MBezier {

Vec2 GetPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2);
Vec2 GetPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3);

/// `vertexCount` + 1 points along the curve, both ends included.
std::vector<Vec2> Creator(Vec2 p0, Vec2 p1, Vec2 p2, int vertexCount);
std::vector<Vec2> Creator(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int vertexCount);
/// The same with the control points, but not the end, given as offsets from `p0`.
std::vector<Vec2> CreatorBy(Vec2 p0, Vec2 p1, Vec2 p2, int vertexCount);
std::vector<Vec2> CreatorBy(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int vertexCount);

}  // namespace twinpath::MBezier

/*
 * Builds tweens that run a number from 0 to 1 over `duration` and put the node at that fraction of
 * the curve in each step. The points are copied into the step function, but the node is held by
 * reference and also passed as the tween's owner. The array overloads just unpack their points.
 */
#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "framework/extend/MBezier.h"

/// Moves along the quadratic Bézier curve from `p1` round `p2` to `p3`.
namespace twinpath::TweenBezierExtend {

inline Tween LocalBezier(Node& node, float duration, Vec2 p1, Vec2 p2, Vec2 p3) {
  return Tweens::Value(&node, 0, 1, duration,
                       [=, &node](float t) { node.SetLocalPosition(MBezier::GetPoint(t, p1, p2, p3)); });
}

inline Tween WorldBezier(Node& node, float duration, Vec2 p1, Vec2 p2, Vec2 p3) {
  return Tweens::Value(&node, 0, 1, duration,
                       [=, &node](float t) { node.SetWorldPosition(MBezier::GetPoint(t, p1, p2, p3)); });
}

inline Tween LocalBezier(Node& node, float duration, const std::array<Vec2, 3>& points) {
  return LocalBezier(node, duration, points[0], points[1], points[2]);
}

inline Tween WorldBezier(Node& node, float duration, const std::array<Vec2, 3>& points) {
  return WorldBezier(node, duration, points[0], points[1], points[2]);
}

}  // namespace twinpath::TweenBezierExtend

#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace twinpath {

/// The canvas for a window of this shape: always 720 wide, and from 9:16 to 9:21.
inline Vec2 CanvasFor(Vec2 window) {
  return {720, std::clamp(std::round(720 * window.y / window.x), 1280.f, 1680.f)};
}

/// The canvas, scaled and centred in a window whose points count from the top left.
struct Viewport {
  Vec2 canvas;
  Vec2 window;

  float Scale() const { return std::min(window.x / canvas.x, window.y / canvas.y); }
  Vec2 ToWindow(Vec2 world) const { return window * 0.5f + world * Vec2(Scale(), -Scale()); }
  Vec2 ToWorld(Vec2 point) const { return (point - window * 0.5f) / Vec2(Scale(), -Scale()); }
};

}  // namespace twinpath

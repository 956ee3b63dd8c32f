#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace twinpath {

/// Straight pieces through at least one point, measured by length.
class Polyline {
 public:
  explicit Polyline(std::vector<Vec2> points);

  /// The point at a part of the whole length, from 0 to 1.
  Vec2 At(float way) const;

 private:
  std::vector<Vec2> points_;
  std::vector<float> distances_;
};

/// The points of a smooth curve through `points`, with `resolution` pieces from each to the next.
std::vector<Vec2> CatmullRom(const std::vector<Vec2>& points, int resolution = 10);

}  // namespace twinpath

/*
 * Finds points along a path by its length, and rounds off a path into many short pieces. The
 * constructor sums up the lengths that At searches.
 */
#include "engine/tween/Polyline.h"

#include <algorithm>

namespace twinpath {

// Holds the length up to each point: (0,0), (3,4), (3,10) give 0, 5, 11.
Polyline::Polyline(std::vector<Vec2> points) : points_(std::move(points)), distances_{0} {
  for (size_t i = 1; i < points_.size(); ++i) {
    distances_.push_back(distances_.back() + glm::distance(points_[i - 1], points_[i]));
  }
}

Vec2 Polyline::At(float way) const {
  const float distance = std::max(way, 0.f) * distances_.back();
  // The first point strictly farther on, so `next` is at least 1 and the piece before it has a
  // length to divide by, even where points repeat.
  const size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
  if (next == points_.size()) return points_.back();
  const float start = distances_[next - 1];
  return Lerp(points_[next - 1], points_[next], (distance - start) / (distances_[next] - start));
}

std::vector<Vec2> CatmullRom(const std::vector<Vec2>& points, int resolution) {
  if (points.empty()) return {};
  const int last = static_cast<int>(points.size()) - 1;
  // The end points stand in for the neighbours that they lack.
  const auto point = [&](int i) { return points[std::clamp(i, 0, last)]; };
  std::vector<Vec2> curve;
  for (int i = 0; i < last; ++i) {
    const Vec2 a = point(i - 1), b = point(i), c = point(i + 1), d = point(i + 2);
    const Vec2 linear = c - a, square = 2.f * a - 5.f * b + 4.f * c - d, cubic = 3.f * (b - c) + d - a;
    for (int piece = 0; piece < resolution; ++piece) {
      const float t = static_cast<float>(piece) / static_cast<float>(resolution);
      curve.push_back(b + 0.5f * t * (linear + t * (square + t * cubic)));
    }
  }
  // Pieces leave out their end, so the last point is added here: 3 points at resolution 10 give
  // 21.
  curve.push_back(points.back());
  return curve;
}

}  // namespace twinpath

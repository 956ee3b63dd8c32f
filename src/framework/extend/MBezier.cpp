/*
 * Computes points on Bézier curves and samples whole curves into lists. Each `Creator` hands its
 * points to `Sample`, which picks the `GetPoint` for three or four of them; `CreatorBy` first
 * turns offsets into positions.
 */
#include "framework/extend/MBezier.h"

namespace twinpath::MBezier {
namespace {

template <class... Points>
std::vector<Vec2> Sample(int vertexCount, Points... points) {
  // Both ends are added outside the loop, so `vertexCount` 4 gives t 0, 0.25, 0.5, 0.75 and 1, and
  // 0 still gives two points.
  std::vector<Vec2> samples{GetPoint(0, points...)};
  for (int i = 1; i < vertexCount; ++i) samples.push_back(GetPoint(float(i) / vertexCount, points...));
  samples.push_back(GetPoint(1, points...));
  return samples;
}

}  // namespace

Vec2 GetPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
  const float u = 1 - t;
  return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

// A cubic is the blend of the two quadratics over its first three and last three points.
Vec2 GetPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
  return (1 - t) * GetPoint(t, p0, p1, p2) + t * GetPoint(t, p1, p2, p3);
}

std::vector<Vec2> Creator(Vec2 p0, Vec2 p1, Vec2 p2, int vertexCount) {
  return Sample(vertexCount, p0, p1, p2);
}

std::vector<Vec2> Creator(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int vertexCount) {
  return Sample(vertexCount, p0, p1, p2, p3);
}

std::vector<Vec2> CreatorBy(Vec2 p0, Vec2 p1, Vec2 p2, int vertexCount) {
  return Creator(p0, p0 + p1, p2, vertexCount);
}

std::vector<Vec2> CreatorBy(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int vertexCount) {
  return Creator(p0, p0 + p1, p0 + p2, p3, vertexCount);
}

}  // namespace twinpath::MBezier

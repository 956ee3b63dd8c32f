/*
 * Random draws, weighted picks and small formulas for ranges and polygons. The draws share the one
 * generator behind `Generator`, so an added or dropped draw shifts the results of those after it.
 */
#include "framework/extend/MMath.h"

#include <algorithm>
#include <numeric>

#include "engine/Application.h"
#include "engine/core/RunScoped.h"
#include "engine/host/Host.h"

namespace twinpath::MMath {
namespace {

struct State {
  std::mt19937 mRandom{App().GetHost().Seed()};
};

}  // namespace

std::mt19937& Generator() { return RunScoped<State>().mRandom; }

int Random(int min, int max) {
  // The integer distribution includes its upper bound, hence `max - 1`.
  return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Generator());
}

float Random(float min, float max) {
  return max <= min ? min : std::uniform_real_distribution(min, max)(Generator());
}

double Random() { return std::uniform_real_distribution()(Generator()); }

int RandomWeight(std::span<const int> weights, int start, int end) {
  if (start == -1) start = 0;
  if (end == -1) end = std::ssize(weights);
  // With weights 2 and 3 the draw is 0 to 5: 0 and 1 give index 0, 2 to 4 give index 1, and 5
  // passes both and ends at the final 0.
  int draw = Random(std::reduce(weights.begin() + start, weights.begin() + end) + 1);
  for (int i = start; i < end; ++i) {
    if (draw < weights[i]) return i;
    draw -= weights[i];
  }
  return 0;
}

// With 10, 20, 30, a value of 15 gives 1 and 40 gives 2. An empty list gives -1.
int ConditionIndex(std::span<const int> conditions, int value) {
  const auto found = std::ranges::find_if(conditions, [value](int entry) { return entry >= value; });
  return std::min(found - conditions.begin(), std::ssize(conditions) - 1);
}

Vec2 Lerp(std::span<const Vec2> vertices, float phase) {
  if (vertices.empty()) return {};
  // Four vertices and phase 0.375 give 1.5, halfway from vertex 1 to vertex 2. Phases outside 0 to
  // 1 wrap round. For a tiny negative phase the fraction can round up to 1, and the modulo then
  // brings `side` back to 0.
  const float along = glm::fract(phase) * vertices.size();
  const auto side = static_cast<size_t>(along);
  return glm::mix(vertices[side % vertices.size()], vertices[(side + 1) % vertices.size()], along - side);
}

float Remap01(float value, float sourceMin, float sourceMax) {
  return (value - sourceMin) / (sourceMax - sourceMin);
}

float Remap(float value, float sourceMin, float sourceMax, float targetMin, float targetMax) {
  return Remap01(value, sourceMin, sourceMax) * (targetMax - targetMin) + targetMin;
}

void CircleAnglePosition(Vec2& point, Vec2 centre, float degrees) {
  point = Affine::From(centre, degrees, Vec2(1)) * (point - centre);
}

}  // namespace twinpath::MMath

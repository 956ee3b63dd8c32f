#pragma once

#include <random>
#include <span>
#include <utility>

#include "engine/core/Math.h"

/// The game's chance, and a few small formulas.
namespace twinpath::MMath {

/// The one generator of this run, seeded by the host.
std::mt19937& Generator();

/// From `min` up to but not including `max`; `min` when the range is empty.
int Random(int min, int max);
float Random(float min, float max);
inline int Random(int max) { return Random(0, max); }
/// From 0 up to but not including 1.
double Random();

template <class T>
void Swap(T& x, T& y) {
  std::swap(x, y);
}

/// A weighted pick among the indices from `start` up to `end`, where -1 means that end of the list. One draw
/// more than the weights add up to is possible, and gives 0.
int RandomWeight(std::span<const int> weights, int start = -1, int end = -1);
/// The first index whose entry is at least `value`, else the last index.
int ConditionIndex(std::span<const int> conditions, int value);

/// The point that lies `phase` of the way round a closed polygon, each side taking an equal share.
Vec2 Lerp(std::span<const Vec2> vertices, float phase);
float Remap01(float value, float sourceMin, float sourceMax);
float Remap(float value, float sourceMin, float sourceMax, float targetMin, float targetMax);
/// Turns `point` anticlockwise about `centre`.
void CircleAnglePosition(Vec2& point, Vec2 centre, float degrees);

}  // namespace twinpath::MMath

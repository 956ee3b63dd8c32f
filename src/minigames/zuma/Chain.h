#pragma once

#include <vector>

#include "engine/core/Math.h"

/// The geometry and the rules of the chain. Places in the chain count from its front.
namespace twinpath::GameZuma {

/// The points of a path, from its start to its end.
using Track = std::vector<Vec2>;

/// Moves by `step` towards `target`. Each axis lands on it exactly once it is less than a step away.
Vec2 StepTowards(Vec2 position, Vec2 target, float step);

/// The corners that a ball heading for point `from` passes as it rolls back to where one heads for `to`.
std::vector<Vec2> CornersBetween(const Track& track, int from, int to);

/// The place of the ball in front of each gap, in the chain that is left without the `removed` balls.
std::vector<int> JointsOf(const std::vector<bool>& removed);

/// The joints that now touch a ball of their own kind, front first. No ball is in two such pairs.
std::vector<int> MatchingJoints(const std::vector<int>& kinds, const std::vector<int>& joints);

}  // namespace twinpath::GameZuma

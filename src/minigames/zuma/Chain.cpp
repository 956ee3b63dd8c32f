/*
 * Stateless helpers that move balls along the track, plan their way back and find the pairs that a
 * closed gap brings together. The indices from JointsOf go into MatchingJoints, and both count in
 * the chain without its removed balls.
 */
#include "minigames/zuma/Chain.h"

namespace twinpath::GameZuma {

Vec2 StepTowards(Vec2 position, Vec2 target, float step) {
  const Vec2 way = target - position;
  // Normalizing a zero vector would give NaN.
  if (way == Vec2(0)) return target;
  const Vec2 moved = position + step * glm::normalize(way);
  return {std::abs(way.x) < step ? target.x : moved.x, std::abs(way.y) < step ? target.y : moved.y};
}

std::vector<Vec2> CornersBetween(const Track& track, int from, int to) {
  std::vector<Vec2> corners;
  for (int point = from - 1; point >= to; --point) corners.push_back(track[point]);
  return corners;
}

std::vector<int> JointsOf(const std::vector<bool>& removed) {
  std::vector<int> joints;
  int kept = 0;
  for (size_t i = 0; i < removed.size(); ++i) {
    if (removed[i]) continue;
    if (i + 1 < removed.size() && removed[i + 1]) joints.push_back(kept);
    ++kept;
  }
  return joints;
}

std::vector<int> MatchingJoints(const std::vector<int>& kinds, const std::vector<int>& joints) {
  std::vector<int> matching;
  for (const int joint : joints) {
    // In a row of three equal balls with joints 0 and 1, joint 0 takes balls 0 and 1, so joint 1
    // is skipped.
    const bool isTaken = !matching.empty() && matching.back() + 1 == joint;
    if (!isTaken && joint + 1 < std::ssize(kinds) && kinds[joint] == kinds[joint + 1])
      matching.push_back(joint);
  }
  return matching;
}

}  // namespace twinpath::GameZuma

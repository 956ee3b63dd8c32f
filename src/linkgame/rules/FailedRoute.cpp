/*
 * Turns a refused link into a line to draw, by asking for a route with any number of turns and
 * keeping its ends and corners.
 */
#include "linkgame/rules/FailedRoute.h"

#include <cstddef>

#include "linkgame/rules/AStar.h"

namespace twinpath::GameScene {
namespace {

/// The two tiles and four turns.
constexpr std::size_t kMostPointsShown = 6;

}  // namespace

std::optional<FailedRoute> ExplainFailedLink(const Grid& grid, Cell first, Cell second) {
  const std::vector<Cell> path = PathFind::AStar::GetPath(grid, first, second);
  FailedRoute route{.points = {second}, .blocked = path.empty()};
  // The bend takes the first tile's column and the second's row: (1, 2) and (4, 5) meet at (1, 5).
  if (route.blocked && !AreInLine(first, second)) route.points.push_back({first.x, second.y});
  for (std::size_t i = 1; i + 1 < path.size(); ++i) {
    if (!AreInLine(path[i - 1], path[i + 1])) route.points.push_back(path[i]);
  }
  route.points.push_back(first);
  if (route.points.size() > kMostPointsShown) return std::nullopt;
  return route;
}

}  // namespace twinpath::GameScene

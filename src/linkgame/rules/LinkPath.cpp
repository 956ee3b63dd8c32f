/*
 * Turns the corners of a link into the points of its line, and those into the single cells it
 * crosses.
 */
#include "linkgame/rules/LinkPath.h"

#include <utility>

namespace twinpath::GameScene {
namespace {

// The comparisons count as 1 or 0: from 5 towards 2 gives 5 + 0 - 1 = 4.
int StepTowards(int from, int to) { return from + (from < to) - (to < from); }

}  // namespace

std::vector<Cell> PathPoints(Cell a, Cell b, const Corners& corners) {
  std::vector<Cell> points{a};
  for (const Cell corner : corners) points.push_back(corner);
  // Of two corners only the nearer one is in line with `a`.
  if (corners.size() == Corners::kMax && !AreInLine(a, corners[0])) std::swap(points[1], points[2]);
  points.push_back(b);
  return points;
}

std::vector<Cell> PathCells(Cell a, Cell b, const Corners& corners) {
  std::vector<Cell> cells{a};
  for (const Cell point : PathPoints(a, b, corners)) {
    // The first point is `a` itself and adds nothing, so no cell is doubled where two pieces meet.
    while (cells.back() != point) {
      cells.push_back({StepTowards(cells.back().x, point.x), StepTowards(cells.back().y, point.y)});
    }
  }
  return cells;
}

}  // namespace twinpath::GameScene

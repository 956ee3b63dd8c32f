/*
 * Looks for a path between two cells by trying the simplest shape first: a straight line, then one
 * corner, then two. The search for two corners walks outwards from the left cell and asks
 * `OneCornerLink` at each free cell it meets; where that fails it tries a way round the outside of
 * the board. All of it comes down to testing stretches of a row or a column.
 */
#include "linkgame/rules/Link.h"

#include <algorithm>
#include <cstdlib>

namespace twinpath::GameScene {
namespace {

/// The two cells with the one further left first; in one column they keep their order.
CellPair LeftToRight(Cell a, Cell b) { return b.x < a.x ? CellPair{b, a} : CellPair{a, b}; }

/// Walks from `from` over free cells until `to` is one more corner away.
std::optional<Corners> WalkToCorner(const Grid& grid, Cell from, int dx, int dy, Cell to) {
  // Cells outside the board count as free, so without `Contains` a walk that meets no obstacle
  // would never end.
  for (Cell cell{from.x + dx, from.y + dy}; grid.Contains(cell) && grid.IsFree(cell);
       cell = {cell.x + dx, cell.y + dy}) {
    if (auto corners = OneCornerLink(grid, cell, to)) {
      corners->PushCornerPos(cell);
      return corners;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Corners> FindLink(const Grid& grid, Cell a, Cell b) {
  if (a.y == b.y && X1_Link_X2(grid, a.x, b.x, a.y)) return Corners{};
  if (a.x == b.x && Y1_Link_Y2(grid, a.y, b.y, a.x)) return Corners{};
  if (auto corners = OneCornerLink(grid, a, b)) return corners;
  return TwoCornerLink(grid, a, b);
}

std::optional<Corners> OneCornerLink(const Grid& grid, Cell a, Cell b) {
  // For two cells in line, either corner would fall on one of the cells themselves.
  if (AreInLine(a, b)) return std::nullopt;
  const auto [left, right] = LeftToRight(a, b);
  const int dy = right.y < left.y ? -1 : 1;
  // Each stretch takes in the corner but leaves out the two end cells, which may hold tiles. From
  // (1,1) to (3,2), row 1 is tested from x 2 to 3 and column 3 at y 1 alone.
  if (LineX(grid, left.x + 1, right.x, left.y) && LineY(grid, left.y, right.y - dy, right.x)) {
    return Corners{Cell{right.x, left.y}};
  }
  if (LineY(grid, left.y + dy, right.y, left.x) && LineX(grid, left.x, right.x - 1, right.y)) {
    return Corners{Cell{left.x, right.y}};
  }
  return std::nullopt;
}

std::optional<Corners> TwoCornerLink(const Grid& grid, Cell a, Cell b) {
  const auto [left, right] = LeftToRight(a, b);

  if (auto corners = WalkToCorner(grid, left, 1, 0, right)) return corners;
  // The walk tries corners inside the board only. If both rows are open to the edge, the path can
  // turn in the column at `Width()` instead.
  if (XThroughR(grid, left.x + 1, left.y) && XThroughR(grid, right.x + 1, right.y)) {
    return Corners{{grid.Width(), left.y}, {grid.Width(), right.y}};
  }
  if (auto corners = WalkToCorner(grid, left, -1, 0, right)) return corners;
  if (XThroughL(grid, left.x - 1, left.y) && XThroughL(grid, right.x - 1, right.y)) {
    return Corners{{-1, left.y}, {-1, right.y}};
  }
  if (auto corners = WalkToCorner(grid, left, 0, -1, right)) return corners;
  if (YThroughU(grid, left.x, left.y - 1) && YThroughU(grid, right.x, right.y - 1)) {
    return Corners{{left.x, -1}, {right.x, -1}};
  }
  if (auto corners = WalkToCorner(grid, left, 0, 1, right)) return corners;
  if (YThroughD(grid, left.x, left.y + 1) && YThroughD(grid, right.x, right.y + 1)) {
    return Corners{{left.x, grid.Height()}, {right.x, grid.Height()}};
  }
  return std::nullopt;
}

bool X1_Link_X2(const Grid& grid, int x1, int x2, int y) {
  // Neighbours must be answered here. For x 3 and 4 the stretch between would run from 4 to 3,
  // which `LineX` puts in order, and it would then test the two tiles themselves.
  if (std::abs(x1 - x2) <= 1) return x1 != x2;
  return LineX(grid, std::min(x1, x2) + 1, std::max(x1, x2) - 1, y);
}

bool Y1_Link_Y2(const Grid& grid, int y1, int y2, int x) {
  if (std::abs(y1 - y2) <= 1) return y1 != y2;
  return LineY(grid, std::min(y1, y2) + 1, std::max(y1, y2) - 1, x);
}

bool LineX(const Grid& grid, int x1, int x2, int y) {
  // The ends may come in either order, as `OneCornerLink` passes them upwards as well as
  // downwards.
  for (int x = std::min(x1, x2), last = std::max(x1, x2); x <= last; ++x) {
    if (!grid.IsFree({x, y})) return false;
  }
  return true;
}

bool LineY(const Grid& grid, int y1, int y2, int x) {
  for (int y = std::min(y1, y2), last = std::max(y1, y2); y <= last; ++y) {
    if (!grid.IsFree({x, y})) return false;
  }
  return true;
}

// The stretch includes the ring cell, so for a tile in the last column, where x is already
// `Width()`, it is that one free cell.
bool XThroughR(const Grid& grid, int x, int y) { return LineX(grid, x, grid.Width(), y); }

bool XThroughL(const Grid& grid, int x, int y) { return LineX(grid, -1, x, y); }

bool YThroughU(const Grid& grid, int x, int y) { return LineY(grid, -1, y, x); }

bool YThroughD(const Grid& grid, int x, int y) { return LineY(grid, y, grid.Height(), x); }

}  // namespace twinpath::GameScene

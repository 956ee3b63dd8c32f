#include "linkgame/rules/AStar.h"

#include <array>
#include <cstddef>
#include <optional>
#include <queue>

namespace twinpath::PathFind::AStar {
namespace {

using GameScene::Cell;

constexpr int kStepCost = 10;
constexpr int kTurnTowardsEndCost = 1;
constexpr int kTurnCost = 2;
constexpr std::array<Cell, 4> kSteps{{{-1, 0}, {0, -1}, {0, 1}, {1, 0}}};

/// What the search knows of one cell. A cost of 0 means that it has not been reached.
struct SearchNode {
  int g = 0;
  std::optional<Cell> parent;
  bool closed = false;
};

/// One node for each cell of a board and of its ring.
class SearchNodes {
 public:
  explicit SearchNodes(const GameScene::Grid& grid)
      : width_(grid.Width() + 2),
        height_(grid.Height() + 2),
        nodes_(static_cast<std::size_t>(width_ * height_)) {}

  bool Contains(Cell cell) const {
    return cell.x >= -1 && cell.x < width_ - 1 && cell.y >= -1 && cell.y < height_ - 1;
  }
  SearchNode& operator[](Cell cell) {
    return nodes_[static_cast<std::size_t>(cell.x + 1 + (cell.y + 1) * width_)];
  }

 private:
  int width_;
  int height_;
  std::vector<SearchNode> nodes_;
};

int TurnCost(const SearchNode& from, Cell next, Cell end) {
  if (!from.parent || AreInLine(next, *from.parent)) return 0;
  return AreInLine(next, end) ? kTurnTowardsEndCost : kTurnCost;
}

}  // namespace

std::vector<Cell> GetPath(const GameScene::Grid& grid, Cell start, Cell end) {
  SearchNodes nodes(grid);
  // First in, first out: the costs only choose among routes of one length.
  std::queue<Cell> open;
  for (open.push(start); !open.empty() && open.front() != end; open.pop()) {
    const Cell cell = open.front();
    SearchNode& node = nodes[cell];
    for (const Cell step : kSteps) {
      const Cell next{cell.x + step.x, cell.y + step.y};
      if (!nodes.Contains(next) || nodes[next].closed || !(next == end || grid.IsFree(next))) continue;
      SearchNode& neighbour = nodes[next];
      const int cost = node.g + kStepCost + TurnCost(node, next, end);
      if (neighbour.g == 0) open.push(next);
      if (neighbour.g == 0 || cost < neighbour.g) neighbour = {.g = cost, .parent = cell};
    }
    node.closed = true;
  }
  if (open.empty()) return {};

  std::vector<Cell> path;
  for (std::optional<Cell> cell = end; cell; cell = nodes[*cell].parent) path.push_back(*cell);
  return path;
}

}  // namespace twinpath::PathFind::AStar

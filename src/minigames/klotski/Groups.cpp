/*
 * Searches for groups and blocked diagonals on a plain list of kinds, without touching a tile. The
 * deal shuffles first, then repairs the board with the same search that judges a move.
 */
#include "minigames/klotski/Groups.h"

#include <algorithm>
#include <array>

#include "framework/extend/ListExtend.h"
#include "framework/extend/MMath.h"

namespace twinpath::GameKlotski {

std::vector<int> GroupAt(const GridShape& grid, std::span<const int> board, int root) {
  constexpr std::array<Vec2Int, 4> kSides{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
  // Empty cells share the kind 0 and would otherwise form groups of their own.
  if (board[root] == 0) return {};

  std::vector<int> group{root};
  for (size_t visited = 0; visited < group.size(); ++visited) {
    for (const Vec2Int side : kSides) {
      const Vec2Int cell = grid.CellOf(group[visited]) + side;
      const int index = grid.IndexOf(cell);
      // The bounds test comes first, because the index of a cell outside the grid must not be used
      // to read `board`.
      if (!grid.Contains(cell) || board[index] != board[root] || std::ranges::count(group, index)) continue;
      group.push_back(index);
      if (group.size() == kGroupSize) return group;
    }
  }
  return {};
}

std::vector<int> DealGroups(const GridShape& grid, std::span<const int> kinds) {
  std::vector<int> board;
  for (const int kind : kinds) board.insert(board.end(), kGroupSize, kind);
  board.resize(grid.Count());
  ListExtend::SortR(board);

  const auto grouped = [&](int index) { return !GroupAt(grid, board, index).empty(); };
  for (int index = 0; index < grid.Count(); ++index) {
    while (grouped(index)) {
      const int other = MMath::Random(grid.Count());
      std::swap(board[index], board[other]);
      // A new group would have to contain one of the swapped cells, so testing both keeps the
      // cells already passed free of groups.
      if (grouped(index) || grouped(other)) std::swap(board[index], board[other]);
    }
  }
  return board;
}

bool IsSqueeze(const GridShape& grid, std::span<const int> board, Vec2Int from, Vec2Int to) {
  return glm::abs(to - from) == Vec2Int(1) && board[grid.IndexOf({to.x, from.y})] != 0 &&
         board[grid.IndexOf({from.x, to.y})] != 0;
}

}  // namespace twinpath::GameKlotski

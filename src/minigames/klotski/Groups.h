#pragma once

#include <span>
#include <vector>

#include "minigames/common/GridShape.h"

/// The rules of Slide Three. A `board` is the kind in each cell of the grid, with 0 for an empty one.
namespace twinpath::GameKlotski {

inline constexpr int kGroupSize = 3;

/// As many groups as leave at least one cell empty.
inline int GroupsThatFit(const GridShape& grid) { return (grid.Count() - 1) / kGroupSize; }

/// The cells of the three tiles that touch side by side, `root` first; nothing while they are apart.
std::vector<int> GroupAt(const GridShape& grid, std::span<const int> board, int root);

/// Three tiles of each kind in random cells, with no group among them.
std::vector<int> DealGroups(const GridShape& grid, std::span<const int> kinds);

/// Whether `to` is a diagonal neighbour of `from`, with tiles on both sides of the way there.
bool IsSqueeze(const GridShape& grid, std::span<const int> board, Vec2Int from, Vec2Int to);

}  // namespace twinpath::GameKlotski

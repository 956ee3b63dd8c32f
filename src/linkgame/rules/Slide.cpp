/*
 * Moves tiles towards one edge, line by line, changing the grid in place and noting each move.
 * Depth is counted from that edge, so one loop serves all four directions.
 */
#include "linkgame/rules/Slide.h"

namespace twinpath::GameScene {
namespace {

bool IsVertical(SlideDirection direction) {
  return direction == SlideDirection::Up || direction == SlideDirection::Down;
}

/// The cell of a line that lies `depth` cells from the edge that the tiles slide towards.
Cell CellAtDepth(const Grid& grid, SlideDirection direction, int line, int depth) {
  // On a board 8 cells high, depth 0 is row 0 for `Up` and row 7 for `Down`.
  switch (direction) {
    case SlideDirection::Up: return {line, depth};
    case SlideDirection::Down: return {line, grid.Height() - 1 - depth};
    case SlideDirection::Left: return {depth, line};
    case SlideDirection::Right: return {grid.Width() - 1 - depth, line};
  }
  return {};
}

}  // namespace

std::vector<TileMove> Slide(Grid& grid, SlideDirection direction) {
  std::vector<TileMove> moves;
  const int lines = IsVertical(direction) ? grid.Width() : grid.Height();
  for (int line = 0; line < lines; ++line) {
    for (const TileMove move : SlideLine(grid, direction, line)) moves.push_back(move);
  }
  return moves;
}

std::vector<TileMove> SlideLine(Grid& grid, SlideDirection direction, int line) {
  std::vector<TileMove> moves;
  const int length = IsVertical(direction) ? grid.Height() : grid.Width();
  int restingDepth = 0;
  for (int depth = 0; depth < length; ++depth) {
    const Cell from = CellAtDepth(grid, direction, line, depth);
    // Tiles behind a stone come to rest against it. From the edge, empty, tile, stone, empty, tile
    // gives the moves 1 to 0 and 4 to 3.
    if (grid.IsStone(from)) restingDepth = depth + 1;
    if (!grid.HasTile(from)) continue;
    const Cell to = CellAtDepth(grid, direction, line, restingDepth++);
    // A tile already at rest is no move, but it has still used up its depth.
    if (to == from) continue;
    grid.Swap(from, to);
    moves.push_back({from, to});
  }
  return moves;
}

}  // namespace twinpath::GameScene

#pragma once

#include <vector>

#include "linkgame/rules/Cell.h"
#include "linkgame/rules/Grid.h"

namespace twinpath::GameScene {

enum class SlideDirection { Up, Down, Left, Right };

/// A board with fewer tiles than this no longer slides.
inline constexpr int kFewestTilesToSlide = 13;

/// One tile's way to a cell that was free.
struct TileMove {
  Cell from;
  Cell to;

  friend bool operator==(TileMove, TileMove) = default;
};

/// Slides every tile as far as it goes, up to the edge or a stone. Swapping the two cells of each answered
/// move, in order, does the same to another copy of the board.
std::vector<TileMove> Slide(Grid& grid, SlideDirection direction);

/// Slides only the column (up, down) or the row (left, right) numbered `line`.
std::vector<TileMove> SlideLine(Grid& grid, SlideDirection direction, int line);

}  // namespace twinpath::GameScene

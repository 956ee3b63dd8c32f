#pragma once

#include <optional>

#include "linkgame/rules/Cell.h"
#include "linkgame/rules/Corners.h"
#include "linkgame/rules/Grid.h"

namespace twinpath::GameScene {

/// The corners of a path of at most three segments from `a` to `b` over free cells and the ring, or nothing
/// when there is none. It looks at neither of the two cells themselves, and allocates nothing.
std::optional<Corners> FindLink(const Grid& grid, Cell a, Cell b);

/// The one corner of a path of two segments. The corner on the left cell's row is preferred.
std::optional<Corners> OneCornerLink(const Grid& grid, Cell a, Cell b);

/// The two corners of a path that leaves the left cell to the right, to the left, upwards or downwards, tried
/// in that order. Inside the board the right cell's corner is listed first, on the ring the left cell's.
std::optional<Corners> TwoCornerLink(const Grid& grid, Cell a, Cell b);

/// Whether two different cells of one row, or of one column, have only free cells between them.
bool X1_Link_X2(const Grid& grid, int x1, int x2, int y);
bool Y1_Link_Y2(const Grid& grid, int y1, int y2, int x);

/// Whether a stretch of a row, or of a column, is free, both ends included.
bool LineX(const Grid& grid, int x1, int x2, int y);
bool LineY(const Grid& grid, int y1, int y2, int x);

/// Whether the cell and all beyond it are free up to the right, left, top or bottom edge.
bool XThroughR(const Grid& grid, int x, int y);
bool XThroughL(const Grid& grid, int x, int y);
bool YThroughU(const Grid& grid, int x, int y);
bool YThroughD(const Grid& grid, int x, int y);

}  // namespace twinpath::GameScene

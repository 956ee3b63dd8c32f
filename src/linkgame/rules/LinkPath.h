#pragma once

#include <vector>

#include "linkgame/rules/Cell.h"
#include "linkgame/rules/Corners.h"

namespace twinpath::GameScene {

/// `a`, the link's corners in the order in which the path meets them, and `b`. Each neighbouring two are the
/// ends of one piece of the drawn line.
std::vector<Cell> PathPoints(Cell a, Cell b, const Corners& corners);

/// Every cell of the link from `a` to `b`, both of them and any ring cells included. Each earns one star.
std::vector<Cell> PathCells(Cell a, Cell b, const Corners& corners);

}  // namespace twinpath::GameScene

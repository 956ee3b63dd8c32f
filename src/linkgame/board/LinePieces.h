#pragma once

#include "engine/core/Math.h"

namespace twinpath {
class Node;
}

/// Lays out the pieces of a line over the board; each pops into view.
namespace twinpath::GameScene::LinePieces {

/// The ends may be given in either order.
void PlaceHorizontal(Node& piece, Vec2 p, Vec2 q);
void PlaceVertical(Node& piece, Vec2 p, Vec2 q);
void PlaceDot(Node& piece, Vec2 point);

}  // namespace twinpath::GameScene::LinePieces

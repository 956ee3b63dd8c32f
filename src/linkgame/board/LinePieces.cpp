/*
 * Sizes and places the bars and dots of a line, then grows each from nothing to full scale about
 * its pivot.
 */
#include "linkgame/board/LinePieces.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace twinpath::GameScene::LinePieces {
namespace {

constexpr float kWidth = 24;
constexpr float kOverhang = kWidth / 2;
constexpr float kPopSeconds = 0.06f;

void Pop(Node& piece, Vec2 pivot, Vec2 position) {
  piece.SetPivot(pivot);
  piece.SetLocalPosition(position);
  piece.SetScale(0);
  Tweens::ScaleTo(piece, 1.f, kPopSeconds);
}

}  // namespace

// Points 100 apart give a bar 124 long that starts 12 left of the leftmost point, so it reaches
// past both ends.
void PlaceHorizontal(Node& piece, Vec2 p, Vec2 q) {
  piece.SetSize({std::abs(q.x - p.x) + 2 * kOverhang, kWidth});
  Pop(piece, {0, 0.5f}, {std::min(p.x, q.x) - kOverhang, p.y});
}

void PlaceVertical(Node& piece, Vec2 p, Vec2 q) {
  piece.SetSize({kWidth, std::abs(q.y - p.y) + kOverhang});
  Pop(piece, {0.5f, 0}, {p.x, std::min(p.y, q.y)});
}

void PlaceDot(Node& piece, Vec2 point) { Pop(piece, Vec2(0.5f), point); }

}  // namespace twinpath::GameScene::LinePieces

/*
 * Plays one shape at a time by trying every fitting place on a copy of the board. `Try` scores
 * each placement by its points less the border left round the free cells, and `Move` picks the
 * best or the worst by style. `Drag` then carries it out, and the points are added only once the
 * shape has gone from the tray.
 */
#include "drive/WoodBlockBot.h"

#include "drive/Navigation.h"
#include "minigames/woodblock/BlockShapeSpawner.h"
#include "minigames/woodblock/GamePlay.h"
#include "minigames/woodblock/Scoring.h"

namespace twinpath {
namespace {

using namespace GameWoodBlock;

/// Long enough for new shapes to slide into the tray.
constexpr float kLookSeconds = 0.35f;

struct Choice {
  const ShapeInfo* shape = nullptr;
  Place anchor;
  int points = 0;
  int merit = 0;
};

/// The length of the border round the free cells: the shorter, the more room for large shapes.
int Raggedness(const Occupancy& board) {
  int edges = 0;
  // Starting at -1 takes in the top and left edges, since each step compares a place only with
  // those below and to the right. `IsFree` is therefore asked about places off the board too.
  for (int row = -1; row < board.rows; ++row) {
    for (int column = -1; column < board.columns; ++column) {
      edges += board.IsFree({row, column}) != board.IsFree({row + 1, column});
      edges += board.IsFree({row, column}) != board.IsFree({row, column + 1});
    }
  }
  return edges;
}

Choice Try(Occupancy board, const ShapeInfo& shape, Place anchor) {
  const Places placed = Cover(board, shape.Offsets(), anchor);
  board.Set(placed, true);
  // All full lines are found before any is cleared, so a row and a column that cross both count.
  const std::vector<Places> lines = FullLines(board, placed);
  for (const Places& line : lines) board.Set(line, false);
  const int points = PointsFor(std::ssize(placed), std::ssize(lines));
  return {&shape, anchor, points, points - Raggedness(board)};
}

}  // namespace

bool WoodBlockBot::Move(Style style) {
  const GamePlay& game = GamePlay::Instance();
  if (!driver_.WaitUntil([&] { return game.isCanOperation; })) throw DriveError("the turn never came");
  driver_.Wait(kLookSeconds);

  const Occupancy board = game.Board();
  Choice best;
  for (const ShapeInfo* shape : BlockShapeSpawner::Instance().GetSurplusShapes()) {
    for (const Place anchor : Anchors(board, shape->Offsets())) {
      const Choice choice = Try(board, *shape, anchor);
      const bool isBetter = style == Style::Careful ? choice.merit > best.merit : choice.merit < best.merit;
      // Merit is often negative: 10 points with a border of 34 give -24. The first choice is thus
      // taken whatever its merit, not measured against the initial 0. On a tie the earlier one
      // stays.
      if (!best.shape || isBetter) best = choice;
    }
  }
  if (!best.shape) return false;

  const Ref<const ShapeInfo> dragged = best.shape;
  Drag(*best.shape, best.anchor);
  // The reference turns empty when the placed shape is destroyed; if it still holds, the drop
  // failed. `best.shape` must not be followed after the drag.
  if (dragged) throw DriveError("a shape that fits was not placed");
  points_ += best.points;
  return true;
}

void WoodBlockBot::PlayUntilStuck(Style style) {
  while (Move(style)) continue;
}

void WoodBlockBot::Drag(const ShapeInfo& shape, Place anchor) {
  const Vec2 cell = GamePlay::Instance().CellAt(anchor).GetNode().WorldPosition();
  // The shape hangs `kLift` away from the finger, and its first block sits off its centre. For a
  // cell at (100, 200), a block at (-30, 0) and a lift of (0, 80), the finger goes to (130, 120).
  const Vec2 finger = cell - shape.firstBlock.block->LocalPosition() - GamePlay::kLift;
  const Vec2 from = driver_.PointOf(shape.GetNode());
  RequireReach(driver_, from, GamePlay::Instance());
  driver_.Drag({from, driver_.GetHost().GetDisplay().Points().ToWindow(finger)});
}

}  // namespace twinpath

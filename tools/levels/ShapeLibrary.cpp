#include "levels/ShapeLibrary.h"

#include <algorithm>

#include "levels/Dice.h"
#include "levels/PictureShapes.h"

namespace twinpath::levels {
namespace {

using GameScene::Cell;

constexpr unsigned kSeed = 1;
constexpr int kLargeShapes = 48;
/// Two boards of one size that differ in fewer cells than this look the same.
constexpr int kLeastDifference = 6;

struct PairRange {
  int fewest;
  int most;
};

/// An endless level may slide and carry bombs; on a larger board a steady player could not always reach one.
constexpr PairRange kEndlessPairs{18, 31};
constexpr PairRange kLargePairs{32, 43};

enum class Symmetry { BothMirrors, LeftRight, HalfTurn };

/// Paints rectangles on a full board, together with their mirror images.
class PatternPainter {
 public:
  PatternPainter(int width, int height, Symmetry symmetry)
      : shape_{std::vector(height, std::string(width, Shape::kTile))}, symmetry_(symmetry) {}

  const Shape& Result() const { return shape_; }

  void Paint(Cell corner, int width, int height, char mark) {
    for (int y = corner.y; y < corner.y + height; ++y) {
      for (int x = corner.x; x < corner.x + width; ++x) {
        if (shape_.IsTile({x, y})) PaintMirrored(x, y, mark);
      }
    }
  }

  /// Cuts a staircase off the top left corner.
  void CutCorner(int steps) {
    for (int y = 0; y < steps; ++y) Paint({0, y}, steps - y, 1, Shape::kHole);
  }

 private:
  void PaintMirrored(int x, int y, char mark) {
    const int farX = shape_.Width() - 1 - x;
    const int farY = shape_.Height() - 1 - y;
    shape_.rows[y][x] = mark;
    if (symmetry_ != Symmetry::HalfTurn) shape_.rows[y][farX] = mark;
    if (symmetry_ != Symmetry::LeftRight) shape_.rows[farY][farX] = mark;
    if (symmetry_ == Symmetry::BothMirrors) shape_.rows[farY][x] = mark;
  }

  Shape shape_;
  Symmetry symmetry_;
};

/// A rectangle with cut corners, a few gaps and, if asked for, stones.
Shape PaintPattern(bool stones, Dice& dice) {
  using enum Symmetry;
  const int width = dice.Between(6, Shape::kMaxWidth);
  const int height = dice.Between(width + 1, std::min(width + 4, Shape::kMaxHeight));
  PatternPainter painter(width, height,
                         dice.OneOf<Symmetry>({BothMirrors, BothMirrors, BothMirrors, LeftRight, HalfTurn}));

  painter.CutCorner(dice.Between(0, (width - 1) / 2));
  for (int gaps = dice.Between(stones ? 0 : 1, 2); gaps > 0; --gaps) {
    const Cell corner{dice.Between(0, (width - 1) / 2), dice.Between(0, height - 1)};
    const int across = dice.Between(1, 2);
    painter.Paint(corner, across, dice.Between(1, 3), Shape::kHole);
  }
  for (int walls = stones ? dice.Between(1, 2) : 0; walls > 0; --walls) {
    const Cell corner{dice.Between(1, (width - 1) / 2), dice.Between(1, height - 2)};
    painter.Paint(corner, 1, dice.Between(1, 2), Shape::kStone);
  }
  return painter.Result();
}

/// Whether it reads as one figure: it reaches its frame, has no loose tiles and is not mostly stone or gap.
bool LooksWhole(const Shape& shape) {
  constexpr int kMostStones = 8;
  const std::vector<Cell> tiles = shape.TileCells();
  const auto neighbours = [&](Cell c) {
    return shape.IsTile({c.x - 1, c.y}) + shape.IsTile({c.x + 1, c.y}) + shape.IsTile({c.x, c.y - 1}) +
           shape.IsTile({c.x, c.y + 1});
  };
  const auto stones = std::ranges::count(shape.Cells(), Shape::kStone, [&](Cell c) { return shape.At(c); });
  return std::ranges::all_of(tiles, [&](Cell c) { return neighbours(c) >= 2; }) &&
         std::ranges::any_of(tiles, [](Cell c) { return c.x == 0; }) && tiles.front().y == 0 &&
         tiles.back().y == shape.Height() - 1 && stones <= kMostStones &&
         3 * tiles.size() >= 2 * shape.Cells().size();
}

bool LookAlike(const Shape& a, const Shape& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::ranges::count_if(a.Cells(), [&](Cell c) { return a.At(c) != b.At(c); }) < kLeastDifference;
}

/// Adds patterns under the ids from `first` to `last`, every other one with stones.
void AddPatterns(Content& content, int first, int last, PairRange pairs, Dice& dice) {
  for (int id = first; id <= last;) {
    const bool stones = id % 2 == 0;
    const Shape shape = PaintPattern(stones, dice);
    if (shape.Pairs() < pairs.fewest || shape.Pairs() > pairs.most) continue;
    if (shape.Has(Shape::kStone) != stones || !LooksWhole(shape) || !shape.IsPlayable()) continue;
    if (std::ranges::any_of(content.shapes,
                            [&](const auto& other) { return LookAlike(shape, other.second); }))
      continue;
    content.shapes[id++] = shape;
  }
}

}  // namespace

void AddShapeLibrary(Content& content) {
  int id = kFirstEndlessShape;
  for (const Shape& shape : PictureShapes()) content.shapes[id++] = shape;

  Dice dice(kSeed);
  AddPatterns(content, id, kLastEndlessShape, kEndlessPairs, dice);
  AddPatterns(content, kFirstSharedShape, kFirstSharedShape + kLargeShapes - 1, kLargePairs, dice);
}

}  // namespace twinpath::levels

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "linkgame/rules/Cell.h"

namespace twinpath::levels {

/// A board as it is drawn in this tool's sources: '.' is a hole, '#' a stone and a letter a tile.
struct Shape {
  static constexpr char kTile = 'o';
  static constexpr char kHole = '.';
  static constexpr char kStone = '#';
  static constexpr int kMaxWidth = 8;
  static constexpr int kMaxHeight = 11;

  std::vector<std::string> rows;

  int Width() const { return static_cast<int>(rows.front().size()); }
  int Height() const { return static_cast<int>(rows.size()); }
  /// Everything outside the board is a hole.
  char At(GameScene::Cell cell) const;
  bool IsTile(GameScene::Cell cell) const { return At(cell) != kHole && At(cell) != kStone; }

  /// Every cell, row by row from the top left.
  std::vector<GameScene::Cell> Cells() const;
  std::vector<GameScene::Cell> TileCells() const;
  int Pairs() const { return static_cast<int>(TileCells().size()) / 2; }
  bool Has(char mark) const;

  /// Whether it fits the screen, holds whole pairs and has no cell that stones cut off from the edge.
  bool IsPlayable() const;

  friend bool operator==(const Shape&, const Shape&) = default;
};

/// The shapes of one height that `drawing` shows side by side. Throws when one of them is not playable.
std::vector<Shape> ReadShapes(std::string_view drawing);

}  // namespace twinpath::levels

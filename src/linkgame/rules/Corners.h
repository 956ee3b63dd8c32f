/*
 * Stores a link's corners in a fixed array with a count, in the order in which they are pushed,
 * and can be read by index or in a range-based loop.
 */
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <initializer_list>

#include "linkgame/rules/Cell.h"

namespace twinpath::GameScene {

/// The turning points of a link: none, one or two, held without allocating.
class Corners {
 public:
  static constexpr std::size_t kMax = 2;

  Corners() = default;
  Corners(std::initializer_list<Cell> cells) {
    for (const Cell cell : cells) PushCornerPos(cell);
  }

  void PushCornerPos(Cell cell) {
    // Callers must not push a third corner; the assert checks this only in builds without NDEBUG.
    assert(count_ < kMax && "corner pos > 2 ???");
    cells_[count_++] = cell;
  }

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  Cell operator[](std::size_t index) const { return cells_[index]; }
  const Cell* begin() const { return cells_.data(); }
  const Cell* end() const { return cells_.data() + count_; }

  // Unused slots are compared too. They match because they start as default cells and no corner is
  // ever removed.
  friend bool operator==(const Corners&, const Corners&) = default;

 private:
  std::array<Cell, kMax> cells_{};
  std::size_t count_ = 0;
};

}  // namespace twinpath::GameScene

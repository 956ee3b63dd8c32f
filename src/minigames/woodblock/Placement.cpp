/*
 * The rules of the board, free of any scene object. Cover tests one anchor, Anchors tries them all
 * through Cover, and FullLines checks the rows and columns that a placement touched.
 */
#include "minigames/woodblock/Placement.h"

#include <algorithm>

namespace twinpath::GameWoodBlock {
namespace {

// A start of {2, 0}, a step of {0, 1} and a length of 3 give {2, 0}, {2, 1} and {2, 2}.
Places Line(Place start, Place step, int length) {
  Places line;
  for (int i = 0; i < length; ++i) line.push_back({start.row + i * step.row, start.column + i * step.column});
  return line;
}

}  // namespace

// The bounds come first, as `filled` may only be indexed with a place on the board.
bool Occupancy::IsFree(Place place) const {
  return place.row >= 0 && place.row < rows && place.column >= 0 && place.column < columns &&
         !filled[IndexOf(place)];
}

void Occupancy::Set(const Places& places, bool isFilled) {
  for (const Place place : places) filled[IndexOf(place)] = isFilled;
}

Places Cover(const Occupancy& board, const Places& shape, Place anchor) {
  Places covered;
  for (const Place offset : shape) {
    const Place target{anchor.row + offset.row, anchor.column + offset.column};
    if (!board.IsFree(target)) return {};
    // A repeated offset counts once, so the points are not raised by it.
    if (std::ranges::count(covered, target) == 0) covered.push_back(target);
  }
  return covered;
}

Places Anchors(const Occupancy& board, const Places& shape) {
  Places anchors;
  for (int row = 0; row < board.rows; ++row) {
    for (int column = 0; column < board.columns; ++column) {
      if (!Cover(board, shape, {row, column}).empty()) anchors.push_back({row, column});
    }
  }
  return anchors;
}

std::vector<Places> FullLines(const Occupancy& board, const Places& placed) {
  std::vector<Places> lines;
  const auto addIfFull = [&](const Places& line) {
    const bool isFull = std::ranges::none_of(line, [&](Place place) { return board.IsFree(place); });
    // Two blocks in the same row build the same line twice; it must be cleared and scored once.
    if (isFull && std::ranges::count(lines, line) == 0) lines.push_back(line);
  };
  for (const Place place : placed) addIfFull(Line({place.row, 0}, {0, 1}, board.columns));
  for (const Place place : placed) addIfFull(Line({0, place.column}, {1, 0}, board.rows));
  return lines;
}

}  // namespace twinpath::GameWoodBlock

#pragma once

#include <string>

namespace twinpath::GameWoodBlock {

/// For placing a shape of `blocks` blocks that completes `lines` rows and columns.
int PointsFor(int blocks, int lines);

constexpr int GoldFor(int score) { return score / 10; }

/// A range of percentages, both ends included.
struct Band {
  int low = 0;
  int high = 0;

  friend bool operator==(Band, Band) = default;
};

/// How many players a score is said to beat.
Band BandOf(int score);

/// A score with its thousands set apart: "12,345".
std::string Grouped(int score);

}  // namespace twinpath::GameWoodBlock

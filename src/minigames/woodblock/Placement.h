#pragma once

#include <vector>

namespace twinpath::GameWoodBlock {

/// A cell of the board, counted from the top left, or the way from one cell to another.
struct Place {
  int row = 0;
  int column = 0;

  friend bool operator==(Place, Place) = default;
};

using Places = std::vector<Place>;

/// Which cells of the board hold a block.
struct Occupancy {
  int rows = 0;
  int columns = 0;
  /// Row by row.
  std::vector<bool> filled;

  int IndexOf(Place place) const { return place.row * columns + place.column; }
  /// On the board, and empty.
  bool IsFree(Place place) const;
  void Set(const Places& places, bool isFilled);
};

// A shape is the offsets of its blocks from its first block.

/// The cells that a shape covers with its first block at `anchor`; none when it does not fit there.
Places Cover(const Occupancy& board, const Places& shape, Place anchor);
/// Every anchor at which the shape fits.
Places Anchors(const Occupancy& board, const Places& shape);
/// The full rows and then the full columns that pass through `placed`, each from its left or top end.
std::vector<Places> FullLines(const Occupancy& board, const Places& placed);

}  // namespace twinpath::GameWoodBlock

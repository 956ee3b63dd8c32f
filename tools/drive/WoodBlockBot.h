#pragma once

#include "drive/Driver.h"
#include "minigames/woodblock/Placement.h"

namespace twinpath {

namespace GameWoodBlock {
class ShapeInfo;
}

/// Plays the wood-block puzzle by dragging shapes from the tray.
class WoodBlockBot {
 public:
  /// A careful player packs shapes tightly and clears lines; a careless one scatters them and soon loses.
  enum class Style { Careful, Careless };

  explicit WoodBlockBot(Driver& driver) : driver_(driver) {}

  /// Waits for its turn and places one shape. False when none fits; throws `Interruption` when a dialog has
  /// come over the board.
  bool Move(Style style);
  void PlayUntilStuck(Style style);
  /// Drags a shape so that its first block is over a cell, and lets go.
  void Drag(const GameWoodBlock::ShapeInfo& shape, GameWoodBlock::Place anchor);

  /// What its moves should have earned, by its own count.
  int Points() const { return points_; }

 private:
  Driver& driver_;
  int points_ = 0;
};

}  // namespace twinpath

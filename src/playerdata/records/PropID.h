#pragma once

namespace twinpath {

/// What the player can own or win. A member's name is part of its storage key and of its event.
enum class PropID {
  Money,       ///< Gold.
  Refresh,     ///< Shuffles the board.
  Hint,        ///< Shows a linkable pair.
  Atlas,       ///< Replaces the tile pictures.
  ExeAd,       ///< Advertisements removed.
  Theme,       ///< A kind of reward only.
  MagicStick,  ///< Removes the bomb tile and its partner.
};

}  // namespace twinpath

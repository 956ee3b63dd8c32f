#pragma once

namespace twinpath {

/// What a tile does when it is removed: `Eliminate` sends hammers that take one more pair.
enum class GamePropType { None, Eliminate };

}  // namespace twinpath

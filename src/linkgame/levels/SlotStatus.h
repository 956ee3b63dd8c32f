#pragma once

namespace twinpath {

/// What a cell holds: nothing, a tile, or a tile under a cover.
enum class SlotStatus { Emty, Image, Blindfold };

}  // namespace twinpath

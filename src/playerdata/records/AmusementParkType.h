#pragma once

namespace twinpath {

/// The park's mini-games. A member's name keys its tickets and is part of its screen's name.
enum class AmusementParkType { Zuma, FindSame, WoodBlock, Klotski };

}  // namespace twinpath

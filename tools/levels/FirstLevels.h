#pragma once

#include "levels/Content.h"

namespace twinpath::levels {

/// Starts `content` with the thirty levels designed by hand. Each has the shape and image set of its number.
void AddFirstLevels(Content& content);

}  // namespace twinpath::levels

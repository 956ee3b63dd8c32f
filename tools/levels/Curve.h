#pragma once

#include "levels/Content.h"

namespace twinpath::levels {

/// Fills the normal table up to 300 levels. Difficulty climbs in waves of five levels, each ending in a hard
/// one and followed by an easy one, on a slope that rises to the last level.
void AddCurveLevels(Content& content);

}  // namespace twinpath::levels

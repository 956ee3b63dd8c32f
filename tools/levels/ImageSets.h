#pragma once

#include "levels/Content.h"

namespace twinpath::levels {

/// Packs 1 to this one show food and nature, which are the easiest to tell apart.
inline constexpr int kLastFriendlyPack = 8;

/// Adds the image sets after those of the first levels: small friendly ones, those of the endless levels, and
/// large ones for hard boards.
void AddImageSets(Content& content);

}  // namespace twinpath::levels

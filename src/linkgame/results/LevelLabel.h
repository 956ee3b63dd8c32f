#pragma once

#include "engine/ui/Text.h"

namespace twinpath {

/// Fills a localised label with the number of the level, or of the challenge level, in play.
void ShowLevelNumber(Text& label);

}  // namespace twinpath

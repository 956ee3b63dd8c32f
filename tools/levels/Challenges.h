#pragma once

#include "levels/Content.h"

namespace twinpath::levels {

/// Adds the challenges and their levels: six each, on one theme, from easy to hard.
void AddChallenges(Content& content);

}  // namespace twinpath::levels

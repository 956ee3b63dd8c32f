#pragma once

#include "framework/extend/MMath.h"

namespace twinpath {

/// The game's generator in the form that the link game's rules take as their `RandomBelow`.
inline int GameChance(int bound) { return MMath::Random(bound); }

}  // namespace twinpath

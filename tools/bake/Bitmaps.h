#pragma once

#include "bake/Plan.h"

namespace twinpath::bake {

/// The second round: the game's own quick form of each picture that `first` has drawn into `folder`.
Plan PlanBitmaps(const Plan& first, const fs::path& folder);

}  // namespace twinpath::bake

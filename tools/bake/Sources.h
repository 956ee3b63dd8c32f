#pragma once

#include "bake/Plan.h"

namespace twinpath::bake {

/// Reads the sources in the `assets` folder of a checkout and says what to make of them.
Plan PlanAssets(const fs::path& checkout);

}  // namespace twinpath::bake

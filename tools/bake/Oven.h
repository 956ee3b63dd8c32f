#pragma once

#include <cstddef>

#include "bake/Plan.h"

namespace twinpath::bake {

/// Brings `folder` up to date with the plan, on all cores, and returns how many files it made.
/// Removes what earlier bakes made and the plan no longer has. When a job fails the others still run
/// and are kept, and the first failure is thrown.
std::size_t Bake(const Plan& plan, const fs::path& folder);

}  // namespace twinpath::bake

#pragma once

#include <filesystem>

#include "engine/data/Json.h"

namespace twinpath {

/// The shipped settings, overridden by the player's file unless `overrides` is empty. Throws, with a sentence
/// for the player, when that file is missing, is no JSON, or has an unknown setting or a value of the wrong
/// kind.
Json ReadSettings(const std::filesystem::path& assetsFolder, const std::filesystem::path& overrides);

}  // namespace twinpath

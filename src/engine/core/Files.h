#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace twinpath {

/// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace twinpath

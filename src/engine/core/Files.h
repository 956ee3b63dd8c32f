#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace twinpath {

/// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// Replaces the file, whole or not at all. Throws `std::filesystem::filesystem_error` when it cannot.
void WriteWholeFile(const std::filesystem::path& file, std::string_view content);

}  // namespace twinpath

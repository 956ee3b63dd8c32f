#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace twinpath {

/// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// Fills `start` with the first bytes of the file; false when it has fewer or cannot be read.
bool ReadFileStart(const std::filesystem::path& file, std::span<char> start);

/// Replaces the file, whole or not at all. Throws `std::filesystem::filesystem_error` when it cannot.
void WriteWholeFile(const std::filesystem::path& file, std::string_view content);

}  // namespace twinpath

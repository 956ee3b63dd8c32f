#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Files in the app's data folder, by relative path. Servers name these, so a path that would leave the
/// folder is refused: it reads as missing, and writing to it throws.
namespace twinpath::Util::File {

bool IsInsideDataFolder(std::string_view file);
/// Throws `std::filesystem::filesystem_error` for a path that is refused.
std::filesystem::path GetPath(std::string_view file);
bool IsExistsByLoc(std::string_view file);
std::optional<std::string> ReadLocalText(std::string_view file);
/// Makes the missing folders and replaces the file, whole or not at all.
/// Throws `std::filesystem::filesystem_error` when it cannot.
void WriteFile(std::string_view file, std::string_view body);
/// Only logs what it was given.
void WriteLocalText(std::string_view file, std::string_view body);

}  // namespace twinpath::Util::File

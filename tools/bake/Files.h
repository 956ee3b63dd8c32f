#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace twinpath::bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view content);

/// Receives a file and its name: its path within the folder, without the extension.
using SourceVisitor = std::function<void(const fs::path& file, const std::string& name)>;

/// Visits, in order, the files with `extension` anywhere below `folder`, which need not exist.
/// What the visitor throws is blamed on the file.
void ForEachSource(const fs::path& folder, std::string_view extension, const SourceVisitor& visit);

}  // namespace twinpath::bake

/*
 * Reads and writes files by relative path below the host's files folder. `IsInsideDataFolder`
 * decides on each path: `GetPath` throws for a refused one, while the reading functions ask first
 * and so report it as missing.
 */
#include "framework/loading/File.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Application.h"
#include "engine/core/Files.h"
#include "engine/host/Host.h"
#include "framework/logging/MDebug.h"

namespace twinpath::Util::File {

namespace fs = std::filesystem;

// Judges the text alone, without looking at the disk. A ".." part is refused even in "a/../b", but
// "a..b" passes, as whole parts are compared.
bool IsInsideDataFolder(std::string_view file) {
  const fs::path path(file);
  // The system would cut a name short at a zero byte.
  return !file.empty() && file.find('\0') == std::string_view::npos && !path.has_root_path() &&
         std::find(path.begin(), path.end(), "..") == path.end();
}

fs::path GetPath(std::string_view file) {
  if (!IsInsideDataFolder(file)) {
    throw fs::filesystem_error("outside the data folder", file,
                               make_error_code(std::errc::permission_denied));
  }
  // Joining with a rooted path would discard the folder, so the check has to come first.
  return App().GetHost().Info().filesFolder / file;
}

bool IsExistsByLoc(std::string_view file) {
  // With an error code, a failed lookup counts as false and does not throw.
  std::error_code error;
  return IsInsideDataFolder(file) && fs::is_regular_file(GetPath(file), error);
}

std::optional<std::string> ReadLocalText(std::string_view file) {
  return IsInsideDataFolder(file) ? ReadWholeFile(GetPath(file)) : std::nullopt;
}

void WriteFile(std::string_view file, std::string_view body) {
  const fs::path path = GetPath(file);
  // Spares formatting the whole body when logging is off.
  if (MDebug::IsEnabled())
    MDebug::Log(fmt::format("======WriteFile s_file:{} s_msg:{}", path.string(), body));
  fs::create_directories(path.parent_path());
  WriteWholeFile(path, body);
}

void WriteLocalText(std::string_view file, std::string_view body) {
  MDebug::Log(fmt::format("======WriteLocalText s_file:{} s_msg:{}", file, body));
}

}  // namespace twinpath::Util::File

/*
 * Works out the folders from the environment and the program's own location, without creating
 * them.
 */
#include "desktop/Folders.h"

#include <cstdlib>

namespace twinpath::Folders {
namespace {

// Only an absolute path in the variable counts; otherwise the folder lies below HOME, or below the
// working folder when HOME is unset.
std::filesystem::path BaseFolder(const char* variable, const char* belowHome) {
  if (const char* chosen = std::getenv(variable); chosen && chosen[0] == '/') return chosen;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / belowHome;
}

}  // namespace

std::filesystem::path Assets() {
  const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::filesystem::path installed = (programs / TWINPATH_INSTALLED_ASSETS).lexically_normal();
  // The pictures.json beside the program wins over an installed copy; with neither there, the
  // answer is still the folder beside the program.
  return exists(programs / "assets/pictures.json") || !exists(installed) ? programs / "assets" : installed;
}

std::filesystem::path UserData() { return BaseFolder("XDG_DATA_HOME", ".local/share") / "twinpath"; }

std::filesystem::path UserSettingsFile() {
  return BaseFolder("XDG_CONFIG_HOME", ".config") / "twinpath/settings.json";
}

}  // namespace twinpath::Folders

#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "desktop/Folders.h"
#include "support/TempFolder.h"

namespace twinpath {

/// The baked assets, made again in `folder` without one layout, such as "Prefab/TipDialog": an install that
/// has lost a file. The layouts are copied; the rest is linked.
inline std::filesystem::path AssetsWithout(const TempFolder& folder, std::string_view layout) {
  namespace fs = std::filesystem;
  const fs::path from = Folders::Assets(), to = folder / "assets";
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    const fs::path name = entry.path().filename();
    if (name == "layouts") {
      fs::copy(entry.path(), to / name, fs::copy_options::recursive);
    } else {
      fs::create_symlink(fs::absolute(entry.path()), to / name);
    }
  }
  if (!fs::remove(to / "layouts" / (std::string(layout) + ".json"))) {
    throw std::invalid_argument(std::string("there is no layout ") + std::string(layout));
  }
  return to;
}

}  // namespace twinpath

#pragma once

#include <filesystem>
#include <string>

namespace twinpath {

/// A baked sound. `Resources` owns it for the whole run, so a plain `const AudioClip*` is safe to keep.
struct AudioClip {
  /// Its resource path, such as "button".
  std::string path;
  std::filesystem::path file;
  /// Music is decoded as it plays, one piece at a time; an effect is kept in memory.
  bool streamed = false;
};

}  // namespace twinpath

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Callback.h"

namespace twinpath {

/// Downloads one file to disk. The file is replaced whole or not at all, and the download ends with this
/// object.
class HttpDownloadPatch : public Object {
 public:
  /// What the time-out limits: the whole download, or a stretch in which nothing arrives.
  enum class Patience { Total, WithoutProgress };

  HttpDownloadPatch(Patience patience, std::uint64_t maxBytes) : patience_(patience), maxBytes_(maxBytes) {}

  /// Does nothing without an address or a path. `proCall` hears the share that has arrived, when the server
  /// tells the length.
  void StartDownload(const std::string& downloadUrl, const std::filesystem::path& savePath, double timeout,
                     Callback<> callback, Callback<> failCallBack, Callback<float> proCall = {});

 private:
  Patience patience_;
  std::uint64_t maxBytes_;
};

}  // namespace twinpath

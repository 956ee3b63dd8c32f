#pragma once

#include "engine/host/Host.h"
#include "engine/host/Installer.h"
#include "engine/net/Url.h"

namespace twinpath {

/// The desktop has no installer: it shows the folder that the package is in, and leaves the rest to the
/// player.
class FolderInstaller final : public Installer {
 public:
  explicit FolderInstaller(Host& host) : host_(host) {}

  bool Install(const std::filesystem::path& package) override {
    host_.OpenUrl("file://" + PercentEncode(package.parent_path().string(), "/"));
    return true;
  }

 private:
  Host& host_;
};

}  // namespace twinpath

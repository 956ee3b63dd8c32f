#pragma once

#include <filesystem>

namespace twinpath {

/// The platform's way of installing a new version of the app. The game itself never runs a download.
class Installer {
 public:
  virtual ~Installer() = default;

  /// Hands the package over, and says whether it was taken.
  virtual bool Install(const std::filesystem::path& package) = 0;
};

}  // namespace twinpath

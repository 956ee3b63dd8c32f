#pragma once

#include <filesystem>

#include "engine/host/Host.h"

namespace twinpath {

class DesktopNotifications;

struct HostOptions {
  std::filesystem::path dataFolder;
  /// The baked assets; empty for the ones that came with the program.
  std::filesystem::path assetsFolder;
  Json settings;
  /// The window's size in points; zero fits it to the display.
  Vec2Int windowSize{};
  bool verbose = false;
};

/// What the game in a window and the game without one have in common: the folders, the log, and the stand-ins
/// for a phone's services.
class DesktopHost : public Host {
 public:
  static const char* Version();

  DesktopNotifications& Notifications() const { return *notifications_; }

  const HostInfo& Info() const override { return info_; }
  Reachability Network() const override;
  bool IsVerbose() const override { return verbose_; }
  void WriteLog(Log::Level level, std::string_view message) override;

 protected:
  /// Throws, with a sentence for the player, when the data folder cannot be made.
  explicit DesktopHost(const HostOptions& options);

  /// What the "auto" network setting finds.
  virtual bool IsConnected() const = 0;

  std::filesystem::path IconFile() const { return info_.assetsFolder / "pictures/Kit/AppIcon.png"; }

  HostInfo info_;

 private:
  std::shared_ptr<DesktopNotifications> notifications_;
  bool verbose_;
};

}  // namespace twinpath

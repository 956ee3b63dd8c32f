/*
 * Builds what the desktop hosts share: the constructor fills info_ from the options, makes the
 * data folder and then provides the services. The order matters, since the id file, the vault and
 * the logs live in that folder, and several services take their paths from info_. Later, Network()
 * reads the settings kept there, and WriteLog() the verbose flag.
 */
#include "desktop/DesktopHost.h"

#include <fmt/core.h>
#include <sys/utsname.h>

#include <fstream>
#include <random>

#include "desktop/DesktopNotifications.h"
#include "desktop/EventLog.h"
#include "desktop/FileVault.h"
#include "desktop/FolderInstaller.h"
#include "desktop/Folders.h"
#include "desktop/SdlFontLoader.h"
#include "desktop/SdlPictureDecoder.h"
#include "desktop/StandInBilling.h"
#include "desktop/StandInPlugins.h"
#include "desktop/UnconnectedCloud.h"
#include "engine/core/Files.h"

namespace twinpath {
namespace {

/// A random id made at the first start, so that nothing about the machine itself is ever passed on.
std::string InstallId(const std::filesystem::path& file) {
  constexpr size_t kDigits = 32;
  // A file of any other length, such as one cut short, counts as missing and is replaced.
  if (const auto stored = ReadWholeFile(file); stored && stored->size() == kDigits) return *stored;
  std::random_device random;
  // Each draw gives eight zero-padded digits, so four draws reach exactly the 32 that the check
  // above expects.
  std::string id;
  while (id.size() < kDigits) id += fmt::format("{:08x}", random());
  std::ofstream(file) << id;
  return id;
}

}  // namespace

const char* DesktopHost::Version() { return TWINPATH_VERSION; }

DesktopHost::DesktopHost(const HostOptions& options) : verbose_(options.verbose) {
  info_.productName = "Twinpath";
  info_.packageId = "org.twinpath.game";
  info_.version = Version();
  info_.language = "English";
  info_.settings = options.settings;
  info_.assetsFolder = options.assetsFolder.empty() ? Folders::Assets() : options.assetsFolder;
  info_.filesFolder = std::filesystem::absolute(options.dataFolder) / "files";
  info_.saveFile = std::filesystem::absolute(options.dataFolder) / "save.db";

  // This also makes the data folder above it, and a folder that already exists is no error.
  std::error_code error;
  std::filesystem::create_directories(info_.filesFolder, error);
  if (error) {
    throw std::runtime_error(fmt::format("The data folder {} cannot be written: {}.",
                                         options.dataFolder.string(), error.message()));
  }

  utsname system{};
  uname(&system);
  info_.deviceId = InstallId(options.dataFolder / "device-id");
  info_.deviceModel = fmt::format("Desktop {}", system.machine);
  info_.operatingSystem = fmt::format("{} {}", system.sysname, system.release);

  Provide<FontLoader>(std::make_shared<SdlFontLoader>());
  Provide<PictureDecoder>(std::make_shared<SdlPictureDecoder>());
  // The host is still under construction, so the installer and the event logs only keep the
  // reference; calling Now() or OpenUrl() this early would reach functions that the derived class
  // has yet to supply.
  Provide<Installer>(std::make_shared<FolderInstaller>(*this));
  Provide<Vault>(std::make_shared<FileVault>(info_.saveFile.parent_path()));
  Provide<Cloud>(std::make_shared<UnconnectedCloud>());
  Provide<Billing>(std::make_shared<StandInBilling>());
  Provide<NativeBridge>(std::make_shared<StandInPlugins>());
  // Kept under its own type as well, because DeliverDue() is not part of what Provide() registers
  // it as.
  notifications_ = std::make_shared<DesktopNotifications>(info_.productName, IconFile());
  Provide<NotificationService>(notifications_);
  const std::filesystem::path logs = info_.saveFile.parent_path();
  Provide<AnalyticsService>(std::make_shared<EventLog>(*this, logs / EventLog::kAnalyticsFile));
  Provide<AttributionService>(std::make_shared<EventLog>(*this, logs / EventLog::kAttributionFile));
}

// With "auto" the derived host decides through IsConnected(); of the other values only "online"
// counts as connected.
Reachability DesktopHost::Network() const {
  const Json setting = info_.settings["network"];
  const bool connected = setting == "auto" ? IsConnected() : setting == "online";
  return connected ? Reachability::LocalNetwork : Reachability::None;
}

void DesktopHost::WriteLog(Log::Level level, std::string_view message) {
  if (verbose_ || level == Log::Level::Error) fmt::print(stderr, "{}\n", message);
}

}  // namespace twinpath

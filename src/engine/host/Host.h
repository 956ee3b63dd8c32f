#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/data/Json.h"

namespace twinpath {

/// What the host knows of the game and the device. It does not change during a run.
struct HostInfo {
  std::string productName;
  /// The name by which app stores and servers know the game.
  std::string packageId;
  std::string version;
  std::string deviceId;
  std::string deviceModel;
  std::string operatingSystem;
  /// "English", "ChineseSimplified", "French" and so on.
  std::string language;
  std::filesystem::path assetsFolder;
  /// The app's data folder, for downloads. The save lies outside it.
  std::filesystem::path filesFolder;
  std::filesystem::path saveFile;
  Vec2 canvasSize{720, 1280};
  /// How far a notch or the like reaches into the canvas.
  Insets unsafeArea;
  /// The shipped settings with the player's overrides.
  Json settings;
};

enum class Reachability { None, Carrier, LocalNetwork };

/// Everything outside the game: time, chance, the device and its services. A platform implements this class
/// and provides one service for each of the other interfaces in this folder.
class Host {
 public:
  virtual ~Host() = default;

  virtual const HostInfo& Info() const = 0;
  virtual DateTime Now() const = 0;
  /// The same instant as seconds since 1970 in Greenwich, for servers.
  virtual double UnixTime() const = 0;
  virtual uint32_t Seed() const = 0;
  virtual Reachability Network() const = 0;
  /// Ends the host's wait for input, if it is waiting; from any thread.
  virtual void Wake() {}

  virtual void OpenUrl(const std::string& url) = 0;
  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;

  virtual bool IsVerbose() const = 0;
  virtual void WriteLog(Log::Level level, std::string_view message) = 0;

  template <class Interface>
  Interface& Service() const {
    return *static_cast<Interface*>(services_.at(typeid(Interface)).get());
  }

  /// Adds a service, or replaces the one with that interface.
  template <class Interface>
  void Provide(std::shared_ptr<Interface> service) {
    services_[typeid(Interface)] = std::move(service);
  }

 private:
  std::map<std::type_index, std::shared_ptr<void>> services_;
};

}  // namespace twinpath

#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "drive/Driver.h"

namespace twinpath {

/// One walk through some of the game's screens, on a new save and in one language, taking their pictures.
class Tour {
 public:
  using Walk = void (*)(Tour&);

  /// Every tour that a `TOUR` has defined, by name.
  static std::map<std::string, Walk>& All();

  /// Without a `folder` it only walks.
  Tour(DriverOptions options, std::string language, std::filesystem::path folder)
      : options(std::move(options)), language_(std::move(language)), folder_(std::move(folder)) {}

  /// May be changed until the first use of `Game`.
  DriverOptions options;

  Driver& Game();
  /// Waits for things to settle, and saves the frame under the name of the screen or dialog.
  void Picture(const std::string& name, float settleSeconds = 0.6f);

 private:
  std::string language_;
  std::filesystem::path folder_;
  std::optional<Driver> driver_;
};

}  // namespace twinpath

#define TOUR(Name)                                                                  \
  static void Tour##Name(Tour& tour);                                               \
  static const bool kHasTour##Name = Tour::All().emplace(#Name, Tour##Name).second; \
  static void Tour##Name(Tour& tour)

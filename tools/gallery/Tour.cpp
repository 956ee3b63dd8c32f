/*
 * Keeps the list of tours and starts a tour's game on first use.
 */
#include "gallery/Tour.h"

namespace twinpath {

std::map<std::string, Tour::Walk>& Tour::All() {
  // Tours register during static initialisation, so the map must be built on the first call.
  static std::map<std::string, Walk> tours;
  return tours;
}

Driver& Tour::Game() {
  if (!driver_) driver_.emplace(options).Set("LanguageIdentify", language_);
  return *driver_;
}

void Tour::Picture(const std::string& name, float settleSeconds) {
  // The wait happens even without a folder, so the walk keeps its timing.
  Game().Wait(settleSeconds);
  if (folder_.empty()) return;
  std::filesystem::create_directories(folder_);
  Game().Shot(folder_ / (name + ".png"));
}

}  // namespace twinpath

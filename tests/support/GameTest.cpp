/*
 * Sets up the game for a test, launching it only when first asked for, so that options can still
 * change.
 */
#include "support/GameTest.h"

#include "app/SettingsFile.h"
#include "desktop/Folders.h"
#include "engine/scene/Template.h"
#include "support/AssetsWithout.h"

namespace twinpath {

void PrintTo(const Json& json, std::ostream* stream) { *stream << json.Dump(); }

GameTest::GameTest() {
  options.host.dataFolder = dataFolder.Path();
  options.host.settings = ReadSettings(Folders::Assets(), {});
}

Driver& GameTest::game() {
  if (!driver_) driver_.emplace(options);
  return *driver_;
}

Node& GameTest::Build(std::string_view layout) {
  game();
  return Template("Test", layout, App().GetResources()).Instantiate(App().Root());
}

void GameTest::LoseLayout(std::string_view layout) {
  // A second call replaces the first folder, so only the layout named last is missing.
  options.host.assetsFolder = AssetsWithout(assets_.emplace(), layout);
}

EngineTest::EngineTest() {
  // Must come before the launch, which reads the options.
  options.startGame = false;
  game();
}

}  // namespace twinpath

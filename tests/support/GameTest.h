#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "drive/Navigation.h"
#include "engine/scene/Node.h"
#include "support/TempFolder.h"

namespace twinpath {

/// Lets a failed comparison show the JSON.
void PrintTo(const Json& json, std::ostream* stream);

/// The whole game on a save of its own. It is launched by the first use of `game()`, so a test may change
/// `options` until then, and starts with the first frame, so a test may prepare the store until then.
class GameTest : public testing::Test {
 protected:
  GameTest();

  Driver& game();
  void Setting(std::string_view name, const Json& value) { options.host.settings.Set(name, value); }
  /// Builds a layout, given as its JSON text, on top of everything.
  Node& Build(std::string_view layout);
  /// Until the game is launched: plays it on a copy of the assets that lacks that layout, such as
  /// "Prefab/TipDialog".
  void LoseLayout(std::string_view layout);

  TempFolder dataFolder;
  DriverOptions options;

 private:
  std::optional<TempFolder> assets_;  // outlives the game that reads it
  std::optional<Driver> driver_;
};

/// A running engine with an empty scene, in which all components are known.
class EngineTest : public GameTest {
 protected:
  EngineTest();
};

}  // namespace twinpath

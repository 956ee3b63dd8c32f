#pragma once

#include <optional>

#include "drive/Driver.h"
#include "engine/store/KeyValueStore.h"
#include "soak/Round.h"
#include "support/TempFolder.h"

namespace twinpath::soak {

using Save = KeyValueStore::Values;

/// All that the running game has in its store.
const Save& CurrentSave();
Save ReadSave(const std::filesystem::path& dataFolder);
void WriteSave(const std::filesystem::path& dataFolder, const Save& save);
/// 0 when it is missing or no number.
int NumberIn(const Save& save, std::string_view key);

/// The save of a player who has passed that many levels and seen the notices that come with them.
Save SaveAtLevel(int levelsPassed);
/// Puts the player at a level of a challenge that has long to run.
void EnterChallenge(Save& save, int id, bool isHell, int levelsCleared);
/// A player anywhere between the first start and the generated levels, rich or poor, in either language.
Save SaveAtAnyStage(Dice& dice);

/// The game on a data folder of its own.
class Session {
 public:
  explicit Session(Round& round);

  /// Closes the game if it runs, and launches it with `options`.
  Driver& Launch();
  /// The same, on `save` and nothing else.
  Driver& Launch(const Save& save);
  void Close() { game_.reset(); }
  /// Replaces the desktop's stand-ins by `FickleServices` and a cloud.
  void UsePhoneServices();

  TempFolder folder;
  DriverOptions options;

 private:
  Round& round_;
  std::optional<Driver> game_;
};

}  // namespace twinpath::soak

/*
 * Sets up the games that the measurements drive, each with its save in a temporary folder, and
 * finds the fullest level by starting a game just to read its level data.
 */
#include "bench/Setup.h"

#include "app/SettingsFile.h"
#include "desktop/Folders.h"
#include "drive/Navigation.h"
#include "framework/registry/Global.h"
#include "linkgame/levels/LevelMgr.h"

namespace twinpath::bench {

DriverOptions OptionsFor(const TempFolder& folder) {
  return {.host = {.dataFolder = folder.Path(), .settings = ReadSettings(Folders::Assets(), {})}};
}

void OpenDisplay(HeadlessHost& host) {
  Display& display = host.GetDisplay();
  display.DestroyTexture(display.CreateTexture({1, 1}));
}

int FullestLevel() {
  const TempFolder folder;
  Driver game(OptionsFor(folder));
  EnterMainScreen(game);
  LevelMgr& levels = Global::pLevel();
  std::pair<int, int> tilesAndIndex;
  for (int index = 0; index < std::ssize(levels.ayLevels); ++index) {
    LevelData& level = *levels.LayerOf(levels.ayLevels[index], 0);
    level.LoadShape(false);
    // Pairs compare by tiles first and then by index, so of two levels with 88 tiles the later one
    // wins.
    tilesAndIndex = std::max(tilesAndIndex, {level.shape->UsableCount(), index});
  }
  return tilesAndIndex.second;
}

}  // namespace twinpath::bench

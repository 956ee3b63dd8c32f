#pragma once

#include <vector>

#include "drive/Navigation.h"
#include "engine/data/Serial.h"
#include "playerdata/records/GEnum.h"

namespace twinpath {

/// A challenge that runs until midnight, for a test or a tour to start from.
struct ChallengeSave {
  /// Those of the levels that are cleared.
  std::vector<int> stars;
  bool hell = false;
  int map = 1;

  /// Before the first frame.
  void Write(Driver& game) const {
    namespace Key = GEnum::Challenge;
    game.Set(Key::ID, hell ? 9 : 1);
    game.Set(Key::CHESTID, hell ? 6 : 2);
    game.Set(Key::POSID, map);
    game.Set(Key::HELLMODE, hell);
    game.Set(Key::MAXLV, static_cast<int>(stars.size()));
    game.Set(Key::STARNUM, ToJson(stars));
    game.Set(Key::TIME, DateTime::Today().AddDays(1).ToString());
  }

  /// Takes a game that has just been launched to this challenge's map.
  void OpenMap(Driver& game) const {
    Write(game);
    StartAtMainScreen(game, 32);
    game.Tap("ChallengeBtn");
    AwaitScreen(game, hell ? "HellChallengeScene" : "ChallengeScene");
  }
};

}  // namespace twinpath

#pragma once

#include <string>

#include "drive/Navigation.h"
#include "engine/core/EnumNames.h"
#include "playerdata/records/AmusementParkType.h"

namespace twinpath {

/// Takes a game that has just been launched to the amusement park.
inline void StartAtPark(Driver& game) {
  StartAtMainScreen(game, 20);
  game.Tap("ParkBtn");
  AwaitScreen(game, "AmusementParkScene");
}

/// From the park, for a ticket.
inline void EnterMiniGame(Driver& game, AmusementParkType type) {
  const std::string name(NameOf(type));
  game.Tap(name + "/Bar/Play");
  AwaitScreen(game, "Game" + name + "Scene");
}

}  // namespace twinpath

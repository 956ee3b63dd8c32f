#pragma once

#include "drive/Navigation.h"
#include "playerdata/records/AmusementParkType.h"

/// The ways into the amusement park and its games.
namespace twinpath {

/// Takes a game that has just been launched to the park, as a player who has come far enough.
void StartAtPark(Driver& game);

/// Taps a card's play button, and waits until the game has been dealt.
void EnterMiniGame(Driver& game, AmusementParkType type);

}  // namespace twinpath

#pragma once

#include "drive/Driver.h"

/// Plays Find the Pairs by tapping, on the game's screen.
namespace twinpath::FindPairsBot {

/// Looks at the board for a while and taps a pair. False when the game has ended before that pair counted;
/// throws `Interruption` when a dialog has come over the board.
bool TapPair(Driver& game, float lookSeconds = 0.5f);

/// Plays until the time is up, and gives the number of pairs found.
int PlayToEnd(Driver& game, float lookSeconds = 0.5f);

}  // namespace twinpath::FindPairsBot

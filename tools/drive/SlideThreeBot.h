#pragma once

#include "drive/Driver.h"

/// Plays Slide Three by dragging, on the game's screen.
namespace twinpath::SlideThreeBot {

/// The middle of a cell, as a point of the window.
Vec2 PointOf(const Driver& game, Vec2Int cell);

/// Moves tiles until a group starts to pop out. False when the game ends first; throws `Interruption` when a
/// dialog has come over the board.
bool MakeGroup(Driver& game);

void PlayToEnd(Driver& game);

}  // namespace twinpath::SlideThreeBot

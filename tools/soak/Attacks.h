#pragma once

#include "soak/Round.h"

/// Each attack plays one round, and throws when the game does not stand it.
namespace twinpath::soak {

/// Gives `size` random inputs to a game at some stage, on some device.
void RandomPlay(Round& round);

/// Kills a real process `size` times in the middle of play. What it leaves must be the save of one whole
/// frame.
void SuddenDeath(Round& round);

/// Launches `size` times on a save with damaged values, and plays on.
void DamagedValues(Round& round);
/// Launches `size` times on a save file that is cut short or overwritten.
void DamagedFile(Round& round);
/// Gives `size` inputs while the disk is full, then tries a read-only one and a second copy of the game.
void BadDisk(Round& round);

/// Launches `size` times on mutated downloads of the tables, and plays on them.
void MutatedTables(Round& round);
/// Launches `size` times against servers whose manifests, version files and replies are mutated.
void MutatedReplies(Round& round);

// The bot plays one level at a person's pace and at a quick one. The seed, from 1, says which level.
void WinNormalLevel(Round& round);
void WinChallengeLevel(Round& round);
void WinGeneratedLevel(Round& round);
int NormalLevelCount();
int ChallengeLevelCount();

}  // namespace twinpath::soak

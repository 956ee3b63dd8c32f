#pragma once

#include "drive/Driver.h"
#include "support/TempFolder.h"

namespace twinpath::bench {

/// For a game with the shipped settings and its save in `folder`.
DriverOptions OptionsFor(const TempFolder& folder);
/// Opens the off-screen window now, which would otherwise happen within the first frame that is drawn.
void OpenDisplay(HeadlessHost& host);
/// The index of the level that is dealt the most tiles.
int FullestLevel();

}  // namespace twinpath::bench

#pragma once

#include <vector>

#include "linkgame/rules/Cell.h"
#include "linkgame/rules/Grid.h"

namespace twinpath::GameScene {

/// The tiles of a board, one list for each kind; a list may be empty. The order of the lists, and of the
/// tiles within them, decides which pair the hint shows and which a hammer strikes.
using KindIndex = std::vector<std::vector<Cell>>;

/// The index of a board just dealt: kinds and tiles in the order of the cells.
KindIndex IndexKinds(const Grid& grid);

}  // namespace twinpath::GameScene

#pragma once

#include <vector>

#include "linkgame/rules/Cell.h"
#include "linkgame/rules/Chance.h"
#include "linkgame/rules/Grid.h"

namespace twinpath::GameScene {

/// How many random passes a shuffle makes before it turns to `ArrangeLinkablePair`.
inline constexpr int kRandomShufflePasses = 3;

/// One pass of a shuffle: the tiles to exchange, each in one swap at most. Up to four tiles make one swap,
/// since two swaps could leave the board looking as it did.
std::vector<CellPair> ChooseShuffleSwaps(const Grid& grid, const RandomBelow& random);

/// The one or two swaps, to be made in order, after which a pair can be linked. A swap's `first` holds a
/// tile; its `second` is a free cell only when exchanging tiles cannot help. Empty when a pair can be linked
/// already, or when no arrangement has one.
std::vector<CellPair> ArrangeLinkablePair(const Grid& grid);

/// The swaps for the pass numbered `pass`, from 0, of a shuffle that goes on until a pair can be linked.
std::vector<CellPair> ChooseSwapsForPass(const Grid& grid, int pass, const RandomBelow& random);

}  // namespace twinpath::GameScene

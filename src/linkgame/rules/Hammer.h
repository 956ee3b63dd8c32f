#pragma once

#include <optional>

#include "linkgame/rules/Cell.h"
#include "linkgame/rules/Chance.h"
#include "linkgame/rules/KindIndex.h"

namespace twinpath::GameScene {

/// The pair that a tile's hammers strike: the first two tiles of the first kind that has two, looking from a
/// random place in the index. Nothing when no pair is left.
std::optional<CellPair> ChooseHammerTargets(const KindIndex& index, const RandomBelow& random);

}  // namespace twinpath::GameScene

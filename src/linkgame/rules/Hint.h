#pragma once

#include <optional>

#include "linkgame/rules/Cell.h"
#include "linkgame/rules/Corners.h"
#include "linkgame/rules/Grid.h"
#include "linkgame/rules/KindIndex.h"

namespace twinpath::GameScene {

/// Two tiles of one kind that can be linked, and the corners of their path.
struct LinkHint {
  Cell first;
  Cell second;
  Corners corners;
};

/// The first linkable pair in the order of `index`. Listed cells that hold no tile are passed over.
std::optional<LinkHint> FindHint(const Grid& grid, const KindIndex& index);

/// The first linkable pair in the order of the cells.
std::optional<LinkHint> FindHint(const Grid& grid);

}  // namespace twinpath::GameScene

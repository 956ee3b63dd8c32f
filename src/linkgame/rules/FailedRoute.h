#pragma once

#include <optional>
#include <vector>

#include "linkgame/rules/Cell.h"
#include "linkgame/rules/Grid.h"

namespace twinpath::GameScene {

/// The line that shows a new player why two tiles could not be linked.
struct FailedRoute {
  /// The second tile, the turning points and the first tile.
  std::vector<Cell> points;
  /// True when no route exists and the line crosses what is in the way; false when it turns too often.
  bool blocked = false;
};

/// The explanation of a pair that `FindLink` refused, or nothing when it winds too much to be of help.
std::optional<FailedRoute> ExplainFailedLink(const Grid& grid, Cell first, Cell second);

}  // namespace twinpath::GameScene

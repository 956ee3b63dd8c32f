#pragma once

#include <vector>

#include "minigames/common/GridShape.h"

namespace twinpath::GameFindSame {

/// A layer: a run of boards on one grid. Its `size` is worked out when the layer opens.
struct CfgData : GridShape {
  /// The least and the most boards in the layer.
  std::vector<int> ayShape;
  /// The least and the most pairs on a board.
  std::vector<int> ayEliminate;

  void Describe(auto&& field) {
    field("size", size);
    field("row", row);
    field("col", col);
    field("ayShape", ayShape);
    field("ayEliminate", ayEliminate);
  }
};

/// The table of Find the Pairs.
struct LevelData {
  static constexpr char kPath[] = "Json/CfgFind/cfg_data";

  /// Played in order; the last one repeats.
  std::vector<CfgData> cfgs;
  /// Seconds for the whole game.
  int time = 0;

  void Describe(auto&& field) {
    field("cfgs", cfgs);
    field("time", time);
  }
};

}  // namespace twinpath::GameFindSame

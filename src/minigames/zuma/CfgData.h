#pragma once

#include <vector>

#include "minigames/zuma/Chain.h"

namespace twinpath::GameZuma {

/// One of the tables "Json/Path/Path1" to "Path4": a track, and how the game on it gets harder.
/// Speed and kinds each take a step every `…Time` seconds, if that is above 0, and every `…Eliminate` pairs.
struct CfgData {
  static constexpr int kTables = 4;

  struct Point {
    float x = 0;
    float y = 0;

    void Describe(auto&& field) { field("x", x), field("y", y); }
  };

  std::vector<Point> poss;
  /// Units a second.
  int nSpeedOrigin = 0;
  int nSpeedAdd = 0;
  int nSpeedTime = 0;
  int nSpeedEliminate = 0;
  int nKindOrigin = 0;
  int nKindAdd = 0;
  int nKindTime = 0;
  int nKindEliminate = 0;

  /// Reads a shipped table, from 1 to `kTables`.
  static CfgData Load(int table);
  Track ToTrack() const;

  void Describe(auto&& field) {
    field("poss", poss);
    field("nSpeedOrigin", nSpeedOrigin);
    field("nSpeedAdd", nSpeedAdd);
    field("nSpeedTime", nSpeedTime);
    field("nSpeedEliminate", nSpeedEliminate);
    field("nKindOrigin", nKindOrigin);
    field("nKindAdd", nKindAdd);
    field("nKindTime", nKindTime);
    field("nKindEliminate", nKindEliminate);
  }
};

}  // namespace twinpath::GameZuma

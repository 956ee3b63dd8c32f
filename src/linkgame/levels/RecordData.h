#pragma once

#include <vector>

#include "linkgame/levels/GamePropType.h"
#include "linkgame/levels/SlotStatus.h"

namespace twinpath {

/// The counters of an interrupted level.
struct RecordData {
  int atlasid = -1;
  int nCurLayer = 0;
  int nBoomCount = 0;
  int nTime = 0;
  /// Seconds since the level started.
  double nGameStartTime = 0;
  int nRecoverRemove = 0;
  int nRecoverCount = 0;
  int nMoveNum = 0;
  int nResidueNum = 0;
  int nScore = 0;

  void Describe(auto&& field) {
    field("atlasid", atlasid);
    field("nCurLayer", nCurLayer);
    field("nBoomCount", nBoomCount);
    field("nTime", nTime);
    field("nGameStartTime", nGameStartTime);
    field("nRecoverRemove", nRecoverRemove);
    field("nRecoverCount", nRecoverCount);
    field("nMoveNum", nMoveNum);
    field("nResidueNum", nResidueNum);
    field("nScore", nScore);
  }
};

/// A tile of an interrupted level that has a bomb, a prop or a cover.
struct RecordItemOne {
  GamePropType type = GamePropType::None;
  SlotStatus status = SlotStatus::Emty;
  int index = 0;
  /// The seconds left on its bomb; 0 without one.
  int time = 0;

  void Describe(auto&& field) {
    field("type", type);
    field("status", status);
    field("index", index);
    field("time", time);
  }
};

/// The board of an interrupted level.
struct RecordSlot {
  /// For each cell a kind, -1 for a stone or 0.
  std::vector<int> slot;
  std::vector<RecordItemOne> items;

  void Describe(auto&& field) {
    field("slot", slot);
    field("items", items);
  }
};

}  // namespace twinpath

#pragma once

#include <vector>

#include "engine/scene/Fields.h"
#include "minigames/woodblock/ShapeInfo.h"

namespace twinpath::GameWoodBlock {

struct ShapeBlockSpawn {
  int BlockID = 0;
  /// Dealt only once a game has gone on for a while.
  bool isComplexShape = false;
  Ref<ShapeInfo> shapeBlock;
  /// The pool gives every entry the same chance, whatever this says.
  int spawnProbability = 1;

  void Bind(Fields& fields) {
    fields.Required("BlockID", BlockID);
    fields.Optional("isComplexShape", isComplexShape);
    fields.Required("shapeBlock", shapeBlock);
    fields.Optional("spawnProbability", spawnProbability);
  }
};

/// The shapes that can be dealt.
class ShapeBlockList : public Component {
 public:
  /// The entry that the revive falls back on.
  static constexpr int kSingleBlock = 0;

  void Bind(Fields& fields) override { fields.Required("ShapeBlocks", ShapeBlocks); }

  std::vector<ShapeBlockSpawn> ShapeBlocks;
};

}  // namespace twinpath::GameWoodBlock

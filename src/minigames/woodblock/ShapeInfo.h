#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "minigames/woodblock/Placement.h"

namespace twinpath::GameWoodBlock {

/// One block of a shape, with its row and column inside the shape.
struct ShapeBlock {
  Ref<Node> block;
  Ref<Image> image;
  int rowID = 0;
  int columnID = 0;
};

/// A shape. Its blocks are the nodes below it that are named like "Block-0-2", which is also all that says
/// where they go.
class ShapeInfo : public Component {
 public:
  /// Its size in the tray.
  static constexpr float kTrayScale = 0.543f;

  /// A shape that is cancelled cannot be picked up.
  void SetFocus(bool isCancel, const Sprite* sprite);
  /// The way from the first block to each block.
  Places Offsets() const;

  void Bind(Fields& fields) override;

  int ShapeID = 0;
  std::vector<ShapeBlock> ShapeBlocks;
  ShapeBlock firstBlock;
  /// The first block's row and column, in that order.
  int startOffsetX = 0;
  int startOffsetY = 0;
  bool isHasFocus = true;

 protected:
  void OnCreate() override;

 private:
  void CentreBlocks();
};

}  // namespace twinpath::GameWoodBlock

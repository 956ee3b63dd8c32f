#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace twinpath::GameWoodBlock {

/// One cell of the board. Its own image is the empty cell; `blockImage` shows what lies in it.
class Block : public Component {
 public:
  static constexpr int kNoShape = -1;
  /// The tag of the cells' colliders.
  static constexpr std::string_view kTag = "WoodCell";

  void SetBlockImage(const Sprite* sprite, int shapeID);
  /// Previews a block; the cell stays empty.
  void SetHighlightImage(const Sprite* sprite);
  void StopHighlighting();
  /// Empties the cell now, and lets its block shrink away.
  void ClearBlock();

  int blockID = kNoShape;
  int rowID = 0;
  int columnID = 0;
  bool isFilled = false;
  Ref<Image> blockImage;

 private:
  void Show(const Sprite* sprite, float alpha);

  Tween shrinking_;
};

}  // namespace twinpath::GameWoodBlock

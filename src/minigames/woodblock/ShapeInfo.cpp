/*
 * Reads a shape's layout from its node names when the shape is created: a node below it whose name
 * splits into three parts at the dashes becomes a block. The blocks are then placed around the
 * middle of the shape. Offsets are measured from the first block found, so the order of the nodes
 * picks the anchor.
 */
#include "minigames/woodblock/ShapeInfo.h"

#include "engine/scene/Fields.h"
#include "minigames/woodblock/Extentions.h"

namespace twinpath::GameWoodBlock {

void ShapeInfo::Bind(Fields& fields) { fields.Required("ShapeID", ShapeID); }

void ShapeInfo::OnCreate() {
  for (Node* node : GetNode().Subtree(false)) {
    const std::vector<std::string> parts = StringExtend::Split(node->Name(), '-');
    if (node == &GetNode() || parts.size() != 3) continue;
    ShapeBlocks.push_back({node, node->Get<Image>(), Extentions::TryParseInt(parts[1], 0),
                           Extentions::TryParseInt(parts[2], 0)});
  }
  Check(!ShapeBlocks.empty(), "a shape has no blocks");
  firstBlock = ShapeBlocks.front();
  startOffsetX = firstBlock.rowID;
  startOffsetY = firstBlock.columnID;
  CentreBlocks();
}

void ShapeInfo::CentreBlocks() {
  Vec2 farthest{};
  for (const ShapeBlock& part : ShapeBlocks) farthest = glm::max(farthest, Vec2(part.columnID, part.rowID));
  for (const ShapeBlock& part : ShapeBlocks) {
    // With 2 rows and 3 columns farthest is (2, 1): the block at row 0, column 0 gets (-1, -0.5)
    // block sizes, and the flip of y lifts it to +0.5, since rows count downwards.
    const Vec2 fromMiddle = Vec2(part.columnID, part.rowID) - farthest / 2.f;
    part.block->SetLocalPosition(fromMiddle * part.block->Size() * Vec2(1, -1));
  }
}

void ShapeInfo::SetFocus(bool isCancel, const Sprite* sprite) {
  isHasFocus = !isCancel;
  for (const ShapeBlock& part : ShapeBlocks) part.image->SetSprite(sprite);
}

Places ShapeInfo::Offsets() const {
  Places offsets;
  for (const ShapeBlock& part : ShapeBlocks) {
    offsets.push_back({part.rowID - startOffsetX, part.columnID - startOffsetY});
  }
  return offsets;
}

}  // namespace twinpath::GameWoodBlock

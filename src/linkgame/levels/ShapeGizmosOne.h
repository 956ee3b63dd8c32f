#pragma once

#include <fmt/core.h>

#include <array>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace twinpath::EditorShape {

/// Marks one cell in a tool that paints shapes. The game itself makes none.
class ShapeGizmosOne : public Component {
 public:
  /// By `SlotType`: a tile, a hole, a stone.
  static constexpr std::array<Color, 3> kColors{kWhite, kGray, Color{1, 0, 0, 1}};

  void Init(int index, int x, int y) {
    GetNode().Add<Image>();
    Index = index + 1;
    loc = {x, y};
    GetNode().SetName(fmt::format("Item{}", Index));
  }

  void SetSize(float width, float height) { GetNode().SetSize({width, height}); }

  int Index = 0;
  Vec2Int loc{};
};

}  // namespace twinpath::EditorShape

/*
 * Arranges children in a grid: the width settles the number of columns, the columns settle the
 * node's height if it is to fit, and only then is each child placed.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace twinpath {

void GridLayout::Bind(Fields& fields) {
  fields.Required("cellSize", cellSize);
  fields.Optional("spacing", spacing);
  fields.Optional("padding", padding);
  fields.Optional("columns", columns);
  fields.Optional("fit", fit);
}

void GridLayout::Arrange() {
  Node& node = GetNode();
  const std::vector<Node*> items = Items();
  const int count = static_cast<int>(items.size());
  const Vec2 pitch = glm::max(cellSize + spacing, 1.f);
  const float width = padding.Shrink(node.GetRect()).Width();
  // The last column needs no gap after it, hence the added spacing: a width of 320 with cells of
  // 100 and gaps of 10 gives 330 / 110 = 3.
  const int across = columns > 0 ? columns : std::max(static_cast<int>((width + spacing.x) / pitch.x), 1);

  if (fit) {
    const int rows = (count + across - 1) / across;
    node.SetSize({node.Size().x, std::max(rows * pitch.y - spacing.y, 0.f) + padding.top + padding.bottom});
  }

  // Read again because the fit above may have changed the height.
  const Rect room = padding.Shrink(node.GetRect());
  const Vec2 first(room.Centre().x - (across - 1) * pitch.x / 2, room.max.y - cellSize.y / 2);
  for (int i = 0; i < count; ++i) Place(*items[i], first + Vec2(i % across, -(i / across)) * pitch);
}

}  // namespace twinpath

/*
 * Adds up the children's sizes, fits the node if asked, then places the children one after another
 * along the axis.
 */
#include "engine/ui/LinearLayout.h"

#include "engine/scene/Fields.h"

namespace twinpath {

void LinearLayout::Bind(Fields& fields) {
  fields.Optional("spacing", spacing);
  fields.Optional("padding", padding);
  fields.Optional("align", align);
  fields.Optional("fit", fit);
}

void LinearLayout::Arrange() {
  Node& node = GetNode();
  const std::vector<Node*> items = Items();
  // Cancels the spacing added after the last child: three of 10 with spacing 5 give -5 + 3 * 15 =
  // 40.
  float length = items.empty() ? 0 : -spacing;
  for (const Node* item : items) length += item->Size()[axis_] + spacing;

  if (fit) {
    Vec2 size = node.Size();
    size[axis_] = length + Vec2(padding.left + padding.right, padding.top + padding.bottom)[axis_];
    node.SetSize(size);
  }

  // Read after the resize above, so that a fitted node uses its new rectangle.
  const Rect room = padding.Shrink(node.GetRect());
  const Vec2 forwards = axis_ == 0 ? Vec2(1, 0) : Vec2(0, -1);
  // Start, Centre and End take 0, half or all of the spare length.
  const float lead = (room.Size()[axis_] - length) * static_cast<int>(align) * 0.5f;
  Vec2 edge = room.Centre() + forwards * (lead - room.Size()[axis_] / 2);
  for (Node* item : items) {
    const float extent = item->Size()[axis_];
    Place(*item, edge + forwards * extent / 2.f);
    edge += forwards * (extent + spacing);
  }
}

}  // namespace twinpath

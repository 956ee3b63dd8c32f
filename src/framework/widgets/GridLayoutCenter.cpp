/*
 * Gathers items during a frame and then places them together, row by row. `AddItem` starts a
 * routine only if none is pending, and the routine clears `bRefresh` before it arranges, so that a
 * later item asks for a new pass.
 */
#include "framework/widgets/GridLayoutCenter.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"

namespace twinpath {

void GridLayoutCenter::AddItem(Node& tf) {
  items.emplace_back(tf);
  tf.SetParent(Content(), false);
  if (!std::exchange(bRefresh, true)) StartRoutine(ArrangeNextFrame());
}

void GridLayoutCenter::Clear() {
  for (const Ref<Node>& item : std::exchange(items, {})) {
    if (item) item->Destroy();
  }
}

void GridLayoutCenter::Bind(Fields& fields) { fields.Optional("spacing", spacing); }

Node& GridLayoutCenter::Content() {
  if (!tfContent) tfContent = GetNode().FindChild("Content");
  return tfContent ? *tfContent : GetNode();
}

Routine GridLayoutCenter::ArrangeNextFrame() {
  co_await kNextFrame;
  bRefresh = false;
  Arrange();
}

void GridLayoutCenter::Arrange() {
  std::erase(items, nullptr);
  const float width = GetNode().Size().x;
  float height = 0, step = 0;
  for (size_t first = 0, end = 0; first < items.size(); first = end) {
    float rowWidth = 0;
    for (; end < items.size(); ++end) {
      const Vec2 room = items[end]->Size() + spacing;
      // The first item of a row is taken however wide it is; otherwise `end` would stay at `first`
      // and the outer loop would not advance.
      if (end > first && rowWidth + room.x >= width) break;
      rowWidth += room.x;
      step = std::max(step, room.y);
    }
    // `rowWidth` counts one spacing too many. Two items of 100 with a spacing of 20 make 240, so
    // the row starts at -110 and ends at 110.
    float left = (spacing.x - rowWidth) / 2;
    for (size_t i = first; i < end; ++i) {
      Node& item = *items[i];
      item.SetAnchors({0.5f, 1}, {0.5f, 1});
      item.SetAnchoredPosition({left - item.GetRect().min.x, -height - item.GetRect().max.y});
      left += item.Size().x + spacing.x;
    }
    height += step;
  }
  GetNode().SetSize({width, height});
}

}  // namespace twinpath

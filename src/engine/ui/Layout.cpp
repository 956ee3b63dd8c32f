/*
 * Nested layouts settle depth first, so that an outer one measures children whose own layouts have
 * already sized them.
 */
#include "engine/ui/Layout.h"

namespace twinpath {

void Layout::Settle(Node& node) {
  for (const auto& component : node.Components()) {
    auto* layout = dynamic_cast<Layout*>(component.get());
    if (!layout || !layout->IsEnabled()) continue;
    for (Node* item : layout->Items()) Settle(*item);
    layout->Arrange();
  }
}

std::vector<Node*> Layout::Items() const {
  std::vector<Node*> items;
  for (Node& child : GetNode().Children()) {
    if (child.IsActive() && !child.IsDoomed()) items.push_back(&child);
  }
  return items;
}

// The rectangle's centre need not be the node's origin, so its offset is taken off.
void Layout::Place(Node& child, Vec2 centre) { child.SetLocalPosition(centre - child.GetRect().Centre()); }

}  // namespace twinpath

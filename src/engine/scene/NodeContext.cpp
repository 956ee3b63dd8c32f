/*
 * Works out what a node inherits by climbing to the top and then entering one level at a time on
 * the way back down.
 */
#include "engine/scene/NodeContext.h"

#include "engine/scene/Component.h"

namespace twinpath {

NodeContext NodeContext::Above(const Node& root) { return {.clip = root.GetRect()}; }

NodeContext NodeContext::Of(const Node& node) {
  return (node.Parent() ? Of(*node.Parent()) : Above(node)).Enter(node);
}

NodeContext NodeContext::Enter(const Node& child) const {
  NodeContext inner = *this;
  inner.toWorld = toWorld * child.LocalToParent(rect);
  inner.rect = child.RectIn(rect);
  // Comes last, so that Restrict finds the node's own transform and rectangle in place.
  for (const auto& component : child.Components()) {
    if (component->IsEnabled()) component->Restrict(inner);
  }
  return inner;
}

}  // namespace twinpath

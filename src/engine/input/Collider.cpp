/*
 * Finds tagged rectangles under a world point by filtering the colliders of the whole scene tree.
 */
#include "engine/input/Collider.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/scene/Fields.h"

namespace twinpath {

void Collider::Bind(Fields& fields) { fields.Optional("tag", tag); }

std::vector<Collider*> Collider::AllAt(Vec2 point, std::string_view tag) {
  std::vector<Collider*> found = App().Root().FindAll<Collider>();
  std::erase_if(found, [&](const Collider* collider) {
    if (!collider->IsLive() || collider->tag != tag) return true;
    const Node& node = collider->GetNode();
    // The flat check comes first, since a flat transform cannot be inverted for `ToLocal`.
    return node.LocalToWorld().IsFlat() || !node.GetRect().Contains(node.ToLocal(point));
  });
  std::ranges::reverse(found);
  return found;
}

}  // namespace twinpath

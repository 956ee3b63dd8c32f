#pragma once

#include "engine/scene/Component.h"

namespace twinpath {

/// A component that places its node's children, or sizes the node, at the end of every frame.
class Layout : public Component {
 public:
  /// Runs the node's layouts now, inner ones first, for code that needs the result within this frame.
  static void Settle(Node& node);

 protected:
  virtual void Arrange() = 0;
  void OnLateUpdate() override { Settle(GetNode()); }

  /// The children that take up room: active, and not about to be removed.
  std::vector<Node*> Items() const;
  /// Puts the middle of the child's rectangle at a point of this node's space.
  static void Place(Node& child, Vec2 centre);
};

}  // namespace twinpath

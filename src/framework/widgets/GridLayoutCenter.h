#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace twinpath {

/// Sets the items it is given in centred rows from the top, and takes the height that they need.
class GridLayoutCenter : public Component {
 public:
  Vec2 spacing{};

  /// The item gets its place in the next frame, together with all that are added until then.
  void AddItem(Node& tf);
  /// Destroys the items.
  void Clear();

  void Bind(Fields& fields) override;

 private:
  Node& Content();
  Routine ArrangeNextFrame();
  void Arrange();

  std::vector<Ref<Node>> items;
  bool bRefresh = false;
  Ref<Node> tfContent;
};

}  // namespace twinpath

#pragma once

#include "engine/scene/Node.h"

namespace twinpath {

/// Parks a node under another parent, where it keeps its place on the screen, until `Pop` puts it back.
class SaveTransform {
 public:
  SaveTransform() = default;
  SaveTransform(Node& node, Node& parent)
      : root_(node), parent_(node.Parent()), sibling_(node.SiblingIndex()) {
    node.SetParent(parent, true);
  }

  /// Does nothing when the node or its old parent is gone.
  void Pop() const {
    if (!root_ || !parent_) return;
    root_->SetParent(*parent_, true);
    root_->SetSiblingIndex(sibling_);
  }

 private:
  Ref<Node> root_;
  Ref<Node> parent_;
  int sibling_ = 0;
};

}  // namespace twinpath

#pragma once

#include "engine/core/Math.h"

namespace twinpath {

class Node;

/// What a node inherits from those above it. Drawing and hit testing carry it down the tree.
struct NodeContext {
  Affine toWorld;
  /// The node's rectangle, in its own space.
  Rect rect;
  /// The part of the canvas that masks leave open.
  Rect clip;
  float alpha = 1;
  /// When false, a touch stops here but nothing reacts.
  bool interactable = true;
  /// When false, a touch passes through.
  bool blocksRaycasts = true;

  /// The context to start a walk with.
  static NodeContext Above(const Node& root);
  /// The context of any node, found by walking down to it.
  static NodeContext Of(const Node& node);
  NodeContext Enter(const Node& child) const;
};

}  // namespace twinpath

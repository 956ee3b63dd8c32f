#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace twinpath::GameScene {

/// Copies of one template that are shown for a while and then kept for the next time.
class NodePool {
 public:
  Node& Take(Node& original, Node& parent) {
    if (idle_.empty()) idle_.push_back(original.CopyTo(parent));
    Node& node = *shown_.emplace_back(idle_.back());
    idle_.pop_back();
    node.SetActive(true);
    return node;
  }

  /// Hides the node and ends its tweens.
  void Give(Node& node) {
    if (std::erase(shown_, &node) == 0) return;
    Tweens::KillOf(node);
    node.SetActive(false);
    idle_.push_back(node);
  }

  void GiveAll() {
    while (IsAnyShown()) Give(*shown_.back());
  }

  bool IsAnyShown() const { return !shown_.empty(); }

 private:
  std::vector<Ref<Node>> idle_;
  std::vector<Ref<Node>> shown_;
};

}  // namespace twinpath::GameScene

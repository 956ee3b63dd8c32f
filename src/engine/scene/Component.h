#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace twinpath {

class Fields;
class Renderer;
class Routine;
struct NodeContext;

/// A behaviour or a look that a node carries.
///
/// When a subtree becomes active, all of its components are created, parents first, and then all are enabled.
/// So a parent's `OnCreate` may hide a child before the child wakes, but cannot count on the child's
/// `OnCreate`.
class Component : public Object {
 public:
  Node& GetNode() const { return *node_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active in the scene.
  bool IsLive() const { return live_; }

  /// Runs `routine` up to its first wait now, and the rest frame by frame for as long as this component
  /// exists.
  void StartRoutine(Routine routine);

  /// Lists the fields that a layout may set, and that a copy of the node takes over.
  virtual void Bind(Fields&) {}

  /// Narrows what this node and those below it inherit: groups and masks.
  virtual void Restrict(NodeContext&) const {}
  virtual void Draw(Renderer&, const NodeContext&) {}
  /// Whether a touch at a point of the node's own space lands on this component.
  virtual bool Catches(Vec2 /*point*/, const Rect& /*nodeRect*/) const { return false; }
  /// A message from the native side to this node.
  virtual void OnMessage(std::string_view /*method*/, std::string_view /*text*/) {}

 protected:
  /// Once, when the node is first active in the scene. The layout's fields are set by then.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first `OnUpdate` and before the component is first drawn.
  virtual void OnStart() {}
  virtual void OnUpdate(float /*seconds*/) {}
  /// After all updates, routines and tweens of the frame; layout happens here.
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  /// Only for a component that was created. The rest of the dying subtree still exists.
  virtual void OnDestroy() {}

  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

 private:
  friend class Fields;
  friend class Node;
  friend class Scene;

  void CreateIfDue();
  void Refresh();

  Node* node_ = nullptr;
  Node::ComponentMaker make_ = nullptr;
  /// What each `Fields::Connect` of `Bind` was connected to, for copies to follow.
  std::vector<std::vector<Ref<Node>>> connections_;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;
  /// Its place in the scene's list of live components.
  int slot_ = -1;
};

/// A copy of the component's subtree under `parent`; gives the copy's component.
template <class T>
T& CopyOf(T& original, Node& parent) {
  return original.GetNode().CopyTo(parent).template Get<T>();
}

}  // namespace twinpath

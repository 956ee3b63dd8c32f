#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace twinpath {

/// The one tree of nodes, and the frame-by-frame life of its components.
class Scene {
 public:
  explicit Scene(Vec2 canvasSize);

  /// As large as the canvas, with the origin in the middle.
  Node& Root() { return root_; }

  /// Starts the components that are new, then runs every `OnUpdate` and the routines.
  void Update(float seconds);
  /// Starts those that have appeared since, runs every `OnLateUpdate`, and removes the destroyed nodes.
  void FinishFrame();
  /// Game time until a routine goes on, or until a new component starts: zero for the next frame.
  float SecondsToNextRoutine() const;
  /// Destroys everything now.
  void Clear();

  void TellPause(bool paused);
  void TellFocus(bool focused);
  void TellQuit();

 private:
  friend class Component;
  friend class Node;

  struct RunningRoutine {
    Ref<Component> owner;
    Routine routine;
  };

  void Enlist(Component& component);
  void Delist(Component& component);
  void RemoveLater(Node& node) { doomed_.emplace_back(node); }
  void StartRoutine(Component& owner, Routine routine);

  void StartNewComponents();
  void RemoveDoomedNodes();
  void CloseGaps();
  template <class Visit>
  void ForEachLive(Visit visit);

  Node root_{"Scene"};
  /// In the order in which they were enabled. One that is disabled leaves a gap until the end of the frame.
  std::vector<Component*> live_;
  bool hasGaps_ = false;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Node>> doomed_;
  std::vector<RunningRoutine> routines_;
};

}  // namespace twinpath

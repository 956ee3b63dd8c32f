/*
 * Drives components and routines from frame to frame, with Update first and FinishFrame after it.
 * Hooks may add components, routines and doomed nodes while a list is being walked, so those loops
 * go by index. Delist leaves a null in the live list, and CloseGaps packs it later.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <limits>

namespace twinpath {

Scene::Scene(Vec2 canvasSize) {
  root_.SetSizeDelta(canvasSize);
  // The root has no parent to take this flag from; activity below it derives from here.
  root_.activeInScene_ = true;
}

// By index and only as far as the list reached at the start: the hooks enable and disable components.
template <class Visit>
void Scene::ForEachLive(Visit visit) {
  for (size_t i = 0, count = live_.size(); i < count; ++i) {
    if (Component* component = live_[i]) visit(*component);
  }
}

void Scene::Update(float seconds) {
  // Routines begun during this update have already run to their first wait, so they are not
  // charged this frame's time.
  const size_t waiting = routines_.size();
  StartNewComponents();
  ForEachLive([seconds](Component& component) { component.OnUpdate(seconds); });

  for (size_t i = 0; i < waiting; ++i) {
    if (routines_[i].owner) routines_[i].routine.Advance(seconds);
  }
  std::erase_if(routines_, [](const RunningRoutine& r) { return !r.owner || r.routine.IsDone(); });
}

void Scene::FinishFrame() {
  StartNewComponents();
  ForEachLive([](Component& component) { component.OnLateUpdate(); });
  RemoveDoomedNodes();
  CloseGaps();
}

float Scene::SecondsToNextRoutine() const {
  float seconds = unstarted_.empty() ? std::numeric_limits<float>::infinity() : 0;
  for (const RunningRoutine& running : routines_) {
    if (running.owner && !running.routine.IsDone())
      seconds = std::min(seconds, running.routine.SecondsLeft());
  }
  return std::max(seconds, 0.f);
}

void Scene::Clear() {
  // Hooks run during removal may add new nodes, hence the repeat until none are left.
  while (root_.ChildCount() > 0) {
    for (Node& child : root_.Children()) child.Destroy();
    RemoveDoomedNodes();
  }
  routines_.clear();
  CloseGaps();
}

void Scene::TellPause(bool paused) {
  ForEachLive([paused](Component& component) { component.OnAppPause(paused); });
}

void Scene::TellFocus(bool focused) {
  ForEachLive([focused](Component& component) { component.OnAppFocus(focused); });
}

void Scene::TellQuit() {
  ForEachLive([](Component& component) { component.OnAppQuit(); });
}

void Scene::Enlist(Component& component) {
  component.slot_ = static_cast<int>(live_.size());
  live_.push_back(&component);
  // A component that is enabled again is not started twice.
  if (!component.started_) unstarted_.emplace_back(component);
}

void Scene::Delist(Component& component) {
  // A null in place of an erase keeps the slots of the others valid.
  live_[component.slot_] = nullptr;
  hasGaps_ = true;
}

void Scene::StartRoutine(Component& owner, Routine routine) {
  // Runs the routine to its first wait at once; one that ends there is never stored.
  routine.Advance(0);
  if (!routine.IsDone()) routines_.push_back({owner, std::move(routine)});
}

void Scene::StartNewComponents() {
  // The size is read anew each time, so components that an OnStart brings in start in this same
  // pass. One that is not live is dropped here, and Enlist lists it again when it returns.
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].Get();
    if (!component || !component->live_ || component->started_) continue;
    component->started_ = true;
    component->OnStart();
  }
  unstarted_.clear();
}

void Scene::RemoveDoomedNodes() {
  for (size_t i = 0; i < doomed_.size(); ++i) {
    Node* node = doomed_[i].Get();
    // Already gone, for instance along with a doomed node above it.
    if (!node) continue;
    // Done while still attached, because SetActive passes the change on only when there is a
    // parent.
    node->SetActive(false);
    // Out of the scene, nothing that the last hooks do can wake the subtree again.
    const std::unique_ptr<Node> removed = node->Detach();
    for (Node* dying : removed->Subtree(true)) {
      for (size_t c = 0; c < dying->components_.size(); ++c) {
        if (dying->components_[c]->created_) dying->components_[c]->OnDestroy();
      }
    }
  }
  doomed_.clear();
}

void Scene::CloseGaps() {
  if (!std::exchange(hasGaps_, false)) return;
  std::erase(live_, nullptr);
  // Delist finds its entry by slot, so the numbers must follow the packed order.
  for (size_t i = 0; i < live_.size(); ++i) live_[i]->slot_ = static_cast<int>(i);
}

}  // namespace twinpath

/*
 * Calls a component's hooks as its node or its own switch changes: created once, even while
 * disabled, then enlisted and delisted with the scene as `live_` turns.
 */
#include "engine/scene/Component.h"

#include "engine/Application.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace twinpath {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Component::StartRoutine(Routine routine) { App().GetScene().StartRoutine(*this, std::move(routine)); }

void Component::CreateIfDue() {
  if (created_ || !node_->IsActiveInScene()) return;
  created_ = true;
  OnCreate();
}

void Component::Refresh() {
  CreateIfDue();
  const bool live = enabled_ && node_->IsActiveInScene();
  if (live == live_) return;
  // Set before the hooks, so that a `Refresh` from inside one does not run it again.
  live_ = live;
  if (live) {
    App().GetScene().Enlist(*this);
    OnEnable();
  } else {
    App().GetScene().Delist(*this);
    OnDisable();
  }
}

}  // namespace twinpath

#pragma once

#include "engine/Application.h"
#include "engine/core/RunScoped.h"
#include "engine/scene/Component.h"

namespace twinpath::GameWoodBlock {

/// A component of which the scene has one.
template <class T>
class Singleton : public Component {
 public:
  /// Looks for it in the scene when it is not known yet, and makes it when there is none.
  static T& Instance() {
    Ref<T>& known = RunScoped<Ref<T>>();
    if (!known) {
      const std::vector<T*> found = App().Root().FindAll<T>();
      known = found.empty() ? &App().Root().AddChild("Controller").Add<T>() : found.front();
    }
    return *known;
  }

 protected:
  /// The first becomes the instance; a second destroys its node.
  void OnCreate() override {
    Ref<T>& known = RunScoped<Ref<T>>();
    if (!known) known = static_cast<T*>(this);
    if (known.Get() != this) GetNode().Destroy();
  }
};

}  // namespace twinpath::GameWoodBlock

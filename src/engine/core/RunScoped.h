#pragma once

#include <functional>

#include "engine/core/Object.h"

namespace twinpath {

/// The owner of what should last as long as the game runs: `{WholeRun(), [] { ... }}`.
const Object* WholeRun();

/// Runs `cleanup` when the `Application` ends, after the scene is gone; the latest comes first.
void AtEndOfRun(std::function<void()> cleanup);

/// The one `T` of this run of the game: made on first use, destroyed with the `Application`.
/// This is where classes that read as statics keep their state.
template <class T>
T& RunScoped() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    AtEndOfRun([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

}  // namespace twinpath

#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "engine/Application.h"
#include "engine/scene/Component.h"

namespace twinpath {

/// Takes actions from other threads and runs them in the next frame.
class ThreadMgr : public Component {
 public:
  using Action = std::function<void(const std::string&)>;

  /// `value` is the action's argument and its key: no two that wait may have the same.
  void ExecuteUpdate(Action action, std::string value) {
    {
      const std::scoped_lock lock(mutex_);
      Check(queue_.emplace(std::move(value), std::move(action)).second, "this key is queued already");
    }
    app_.Wake();
  }

 protected:
  void OnUpdate(float) override {
    for (const auto& [value, action] : TakeQueue()) action(value);
  }

 private:
  std::map<std::string, Action> TakeQueue() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(queue_, {});
  }

  /// Taken on the game's thread, as `App()` is not for others.
  Application& app_ = App();
  std::mutex mutex_;
  std::map<std::string, Action> queue_;
};

}  // namespace twinpath

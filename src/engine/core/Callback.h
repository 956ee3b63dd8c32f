#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace twinpath {

/// Something to run later, for as long as its owner exists. It cannot be made without naming the owner:
/// `{this, [this] { ... }}` or `{this, &Dialog::Close}`. Calling an empty one does nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function>
  requires std::invocable<Function&, Args...> Callback(const Object* owner, Function function)
      : owner_(owner), function_(std::move(function)) {}

  /// A method that has no use for the arguments may leave them out.
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method)
      : Callback(owner, [owner, method]([[maybe_unused]] Args... args) {
          if constexpr (std::invocable<Method, Owner*, Args...>) {
            (owner->*method)(args...);
          } else {
            (owner->*method)();
          }
        }) {}

  explicit operator bool() const { return owner_ && function_; }
  const Object* Owner() const { return owner_.Get(); }

  void operator()(Args... args) const {
    if (!*this) return;
    auto running = function_;  // the call may replace or destroy this callback
    running(args...);
  }

 private:
  Ref<const Object> owner_;
  std::function<void(Args...)> function_;
};

/// A list of callbacks, run in the order in which they were added.
template <class... Args>
class Signal {
 public:
  void Add(Callback<Args...> listener) {
    std::erase_if(listeners_, [](const auto& other) { return !other; });
    listeners_.push_back(std::move(listener));
  }

  template <class Owner, class Function>
  void Add(Owner* owner, Function function) {
    Add({owner, std::move(function)});
  }

  void Remove(const Object* owner) {
    std::erase_if(listeners_, [owner](const auto& listener) { return listener.Owner() == owner; });
  }

  void Clear() { listeners_.clear(); }

  bool HasListeners() const {
    for (const auto& listener : listeners_) {
      if (listener) return true;
    }
    return false;
  }

  void operator()(Args... args) const {
    for (const auto& listener : std::vector(listeners_)) listener(args...);
  }

 private:
  std::vector<Callback<Args...>> listeners_;
};

}  // namespace twinpath

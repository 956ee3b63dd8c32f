#pragma once

#include <coroutine>
#include <utility>

namespace twinpath {

/// `co_await WaitSeconds{0.1f};` goes on in the first frame after that much game time.
struct WaitSeconds {
  float seconds;
};
/// `co_await kNextFrame;`
inline constexpr WaitSeconds kNextFrame{0};

/// A coroutine that runs over several frames; see `Component::StartRoutine`. Write it as a method and take
/// arguments by value: a lambda's captures would be gone after the first wait.
class Routine {
 public:
  struct promise_type {
    float secondsLeft = 0;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(WaitSeconds wait) {
      secondsLeft = wait.seconds;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool IsDone() const { return handle_.done(); }
  /// Game time until it goes on; zero or less when it goes on in the next frame.
  float SecondsLeft() const { return handle_.promise().secondsLeft; }

  /// Lets time pass, and runs on to the next wait if the current one is over.
  void Advance(float seconds) {
    const Handle handle = handle_;
    if (!handle.done() && (handle.promise().secondsLeft -= seconds) <= 0) handle.resume();
  }

 private:
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace twinpath

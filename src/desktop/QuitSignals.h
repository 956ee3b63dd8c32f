#pragma once

#include <atomic>
#include <thread>

namespace twinpath {

/// SIGINT and SIGTERM, taken by a thread of its own and told to SDL's event loop as its quit event. A signal
/// that a handler caught could land between SDL's look for one and its wait for events, and go unheard until
/// the next event; a thread that waits for the signal itself wakes any wait at once. While none lives, the
/// signals wait, blocked, for the next one.
class QuitSignals {
 public:
  /// Blocks both in the calling thread and in every thread that it starts later: call it first in `main`,
  /// before any thread starts.
  static void Block();

  /// Needs SDL's events for as long as it lives.
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

 private:
  void Watch();

  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace twinpath

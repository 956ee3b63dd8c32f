#pragma once

#include <thread>

namespace twinpath {

/// SIGINT and SIGTERM, told to SDL's event loop as its quit event by a thread of its own. A handler that only
/// set a flag could see its signal land between SDL's look for one and its wait for events, and go unheard
/// until the next event; the thread pushes an event, which wakes any wait at once. The handler writes to a
/// pipe, so no signal is blocked and what the game starts, such as the browser, hears its signals as usual.
/// While no thread reads the pipe, a signal waits there for the next one.
class QuitSignals {
 public:
  /// Takes both signals from now on: call it first in `main`, so that a signal during the start is kept for
  /// the window rather than end the game before it can save.
  static void Listen();

  /// Needs SDL's events for as long as it lives.
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

 private:
  void Watch();

  std::thread thread_;
};

}  // namespace twinpath

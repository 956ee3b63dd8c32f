#pragma once

#include "soak/Session.h"

namespace twinpath::soak {

/// Checks what must hold whatever the player does, and notes where the game has been.
class Watchdog {
 public:
  /// It calls `wait` to let a moment pass.
  Watchdog(Driver& game, Round& round, std::function<void()> wait)
      : game_(game), round_(round), wait_(std::move(wait)) {}

  /// Throws when a count is negative, a dialog is open twice, or the game is stuck. To tell that
  /// from a pause, it lets time pass while the game takes no input.
  void Check();
  /// Throws when the next launch would load other progress than the game has now.
  void CheckSaved() const;

 private:
  void NotePlace();
  void CheckCounts() const;
  void CheckBoard() const;
  /// Why the player cannot go on just now; nothing when they can.
  const char* Hindrance() const;

  Driver& game_;
  Round& round_;
  std::function<void()> wait_;
  std::string screen_;
  std::vector<std::string> dialogs_;
  double lastFree_ = 0;
};

/// The screen and its dialogs, for a message.
std::string Whereabouts();

}  // namespace twinpath::soak

#pragma once

#include <functional>
#include <string>

#include "drive/LinkBot.h"

namespace twinpath {

/// Plays level after level by taps, as a player who follows every tutorial, takes every reward and turns
/// every offer down.
class Playthrough {
 public:
  explicit Playthrough(Driver& game, float secondsPerPair = 0.1f) : game_(game), bot_(game, secondsPerPair) {}

  /// Hears the name of each dialog that it answers.
  std::function<void(const std::string&)> onDialog;

  /// Does the next thing on the way to the next level: a move, an answer to a dialog, or a tap on a screen.
  void Advance();
  /// Throws `DriveError` when the game stops getting anywhere.
  void Until(const std::function<bool()>& done);
  /// Until that dialog is the topmost, and has dropped in.
  void UntilDialog(std::string_view dialog);
  /// Wins the level in play, and answers what follows until the win dialog offers its buttons.
  void UntilWinButtons();
  /// Until the board of the level with that index takes taps.
  void UntilLevel(int index);

 private:
  void Answer(const std::string& dialog);
  /// Taps the first of these that is within reach; false when none is.
  bool TapAny(const std::string& within, std::initializer_list<std::string_view> names);

  Driver& game_;
  LinkBot bot_;
};

}  // namespace twinpath

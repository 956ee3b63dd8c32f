#pragma once

#include "engine/core/Object.h"
#include "framework/dialogs/QuitGameDialog.h"
#include "playerdata/records/AmusementParkType.h"

namespace twinpath {

/// The mini-games' tickets, and the ways back to the park.
///
/// A game's count runs down by one with each game played to its end. At 0 one more game can be had for a
/// video, and at -1 the game is closed until the next day.
class AmusementParkMgr : public Object {
 public:
  int GetTicketsCount(AmusementParkType type) const;
  void SetTicketsCount(AmusementParkType type, int value);
  void ModifyTicketsCount(AmusementParkType type, int delta);
  /// Gives every game its tickets for a new day.
  void RestartTicketsCount();
  /// How many games can still be played today, those for a video included.
  int GetTicketsMaxCount() const;

  /// Spends the ticket of a game that was played to its end, and reports that with the two figures.
  void BookFinishedGame(AmusementParkType type, int gold, int score);

  /// The park has been announced to the player.
  bool Dialog() const;
  void SetDialog(bool announced);

  void GoAmusementParkScene();
  /// Leaves a game for the park, after an interstitial.
  void LeaveGame();
  /// Asks whether to give up the running game, which costs no ticket. The game sets the dialog's close
  /// callback to play on.
  QuitGameDialog* QuitGame(AmusementParkType type);
};

/// The number by which the analytics know a game.
constexpr int GameTypeNumber(AmusementParkType type) { return static_cast<int>(type) + 1; }

}  // namespace twinpath

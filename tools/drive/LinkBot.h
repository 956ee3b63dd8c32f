#pragma once

#include <optional>
#include <set>

#include "drive/BoardView.h"
#include "drive/Driver.h"

namespace twinpath {

/// Plays the link game by taps. It knows what a player would: a covered tile is a riddle until the bot has
/// tapped it. It goes for the bomb first, and in a tutorial it taps what it is allowed to.
class LinkBot {
 public:
  /// `secondsPerPair` is how long it thinks before each pair. A look under a cover takes a moment more.
  explicit LinkBot(Driver& game, float secondsPerPair = 0.1f)
      : game_(game), secondsPerPair_(secondsPerPair) {}

  /// Waits for the board and makes one move: a pair, a look under a cover or a tutorial's step. False when a
  /// dialog is in the way or the link game has been left.
  bool Move();
  /// Moves until that many pairs are linked; false when `Move` gives up before.
  bool LinkPairs(int count);
  /// Moves until a dialog opens, which is the win dialog unless the level is lost or a tutorial explains
  /// something, or until the first level has led into the second.
  void PlayLevel();

  /// A pair that the bot knows to be linkable and that a tap reaches.
  std::optional<GameScene::CellPair> FindPair() const;
  /// Taps the two cells, one after the other.
  void TapPair(GameScene::CellPair pair);

 private:
  bool IsKnown(const BoardView::Place& place) const;
  bool LookUnderCover(const BoardView& board);
  void FollowTutorial();

  Driver& game_;
  float secondsPerPair_;
  int pairsLinked_ = 0;
  bool hasPeeked_ = false;
  /// The covered tiles that it has seen, each as its node and kind.
  std::set<std::pair<const Node*, int>> seen_;
};

}  // namespace twinpath

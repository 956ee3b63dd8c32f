#pragma once

#include "drive/Driver.h"

namespace twinpath {

namespace GameZuma {
class SlotItem;
}

/// Plays the ball chain by tapping. It takes the pair nearest the end and does not plan combos.
class BallChainBot {
 public:
  /// `secondsPerPair` is the time it takes to find a pair and tap both balls; a person needs about two.
  BallChainBot(Driver& driver, float secondsPerPair) : driver_(driver), secondsPerPair_(secondsPerPair) {}

  /// Takes one pair, waiting for one if need be. False once the game is lost; throws `Interruption` when a
  /// dialog has come over the chain.
  bool Move();
  /// Gives the seconds that it took.
  double PlayToEnd();
  /// Taps a ball where it is now, as soon as the game takes taps. Throws unless the press reaches the ball.
  void Tap(Ref<GameZuma::SlotItem> ball);

 private:
  Driver& driver_;
  float secondsPerPair_;
};

}  // namespace twinpath

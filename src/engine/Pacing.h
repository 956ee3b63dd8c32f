#pragma once

#include <functional>
#include <optional>

namespace twinpath {

class Application;

/// How a host keeps the game's time: a frame every 1/60 s while anything moves, and a wait for input while
/// nothing is due. The time that a wait lasted is spent before the input that ended it, so that what fell
/// due meanwhile happens at its own time and what the input starts begins with an ordinary frame. The host
/// owns the clock and does the waiting; its clock reads seconds, from wherever it likes.
class Pacing {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;
  /// After a stall the game slows down rather than jumps, so the player loses no time on the level's clock.
  static constexpr double kLongestStep = 0.1;
  /// The longest that one wait for input lasts; a game left alone for longer wakes to look again.
  static constexpr double kLongestWaitSeconds = 3600;

  /// `step` steps the game by so many seconds, `Application::Step` unless the host does more with each.
  Pacing(Application& app, double now, std::function<void(float)> step = {});

  /// Starts again from `now`, as on coming back from the background, where no game time passes.
  void Restart(double now);
  /// When the host may wait for input until, on its clock; none while the next frame is due at the usual
  /// beat.
  std::optional<double> WaitUntil() const;
  /// The wait is over, by input or by the time, and the frame that follows ends at `now`: steps the game
  /// through the time waited up to that frame, stopping at each thing due. Call it before the host hands the
  /// input to the game.
  void EndWait(double now);
  /// How far the frame that ends at `now` steps the game; the host then steps it.
  float StepTo(double now);
  /// After the frame: whether it showed anything new. A still frame lets the host wait until the next thing
  /// is due.
  void Shown(bool changed);

 private:
  Application& app_;
  std::function<void(float)> step_;
  /// The host's time of the end of the last step.
  double lastStep_;
  /// Game time that the game was left to itself after the last frame, as it had nothing to do until then.
  double idle_ = 0;
  /// Until its first frame is shown the game is starting, and a frame with nothing to show is no still
  /// screen.
  bool hasShown_ = false;
};

}  // namespace twinpath

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/HeadlessHost.h"
#include "engine/Application.h"
#include "engine/Pacing.h"
#include "engine/scene/Component.h"

namespace twinpath {

/// Something that the driver was asked to do and could not, such as tapping a button that is covered.
class DriveError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// The game has put something between a bot and its board, such as a dialog that a late reply opens over a
/// game in play. Such a dialog is the game's to show, and the player's to close.
class Interruption : public DriveError {
 public:
  using DriveError::DriveError;
};

struct DriverOptions {
  HostOptions host;
  DateTime now{2026, 3, 4, 12};
  uint32_t seed = 1;
  /// When false the scene stays empty, for trying out a piece of the engine.
  bool startGame = true;
  /// Called for each new host before the game starts on it, to replace services.
  std::function<void(HeadlessHost&)> prepareHost;
  /// Called in place of `Application::Step`, by those who time or draw each frame.
  std::function<void(Application&)> runFrame;
};

/// Plays the real game without a window, at 1/60 s a frame and as fast as it can, on a clock of its own. The
/// game starts with the first frame, so the store can be prepared until then. Points are pixels of the
/// window, from the top left.
class Driver {
 public:
  static constexpr float kFrameSeconds = 1.f / 60;

  /// A control that a tap would reach, and where.
  struct Control {
    std::string path;
    Vec2 point;
  };

  explicit Driver(DriverOptions options);
  /// Closes the game as its window would.
  ~Driver();

  HeadlessHost& GetHost() { return *host_; }
  /// The key-value store as JSON: a number or a text, null when absent. Other values are stored as the game
  /// stores them: a bool as 1 or 0, a list or an object as its text.
  Json Get(std::string_view key) const;
  void Set(std::string_view key, const Json& value);

  /// One frame, 1/60 s after the last.
  void Step();
  /// Runs frames; replies from HTTP servers are waited for in real time.
  void Wait(float seconds);
  /// Leaves the game alone as the window does: frames while anything moves or shows, and on a still screen a
  /// wait for input until the next thing is due. A wait that outlasts the rest is ended by the next input.
  void Rest(float seconds);
  /// False when `done` did not come true within that much game time.
  bool WaitUntil(const std::function<bool()>& done, float seconds = 20);

  void Tap(Vec2 point);
  /// Taps the control whose path ends in `name`, waiting a moment for it to come within reach.
  void Tap(std::string_view name);
  void Drag(const std::vector<Vec2>& points);
  void Back();
  void Type(std::string text);
  /// For input that the driver has no command for. It ends a rest first, as input does.
  Input& GetInput();

  void Background();
  void Foreground();
  void SetClock(DateTime now) { host_->SetNow(now); }
  /// Closes the game as its window would, and launches it again on the same save and clock.
  void Restart();

  std::vector<Control> Controls() const;
  /// Where a tap would reach the control whose path ends in `name`.
  std::optional<Vec2> FindControl(std::string_view name) const;
  /// The topmost active node whose path ends in `name`.
  Node* FindNode(std::string_view name) const;
  /// The middle of a node, as a point to tap.
  Vec2 PointOf(const Node& node) const;
  /// The handler that a press at that point would reach, if any.
  const Component* PressTargetAt(Vec2 point) const;
  void Shot(const std::filesystem::path& file);

  /// Runs wherever the game has just committed its store: after a frame, a pause and a pause's end.
  std::function<void()> afterCommit;

 private:
  void Launch();
  void Close();
  /// Moves the clock on, the calendar with it.
  void Advance(double seconds);
  /// Ends a rest that ended in a wait, as the window's next event does.
  void EndRest();
  void SetPaused(bool paused);
  Vec2 ToWorld(Vec2 point) const;
  std::optional<Vec2> Reach(Node& node) const;

  DriverOptions options_;
  std::unique_ptr<HeadlessHost> host_;
  std::unique_ptr<Application> app_;
  /// Decides how far each frame steps, as in the window.
  std::unique_ptr<Pacing> pacing_;
  /// The driver's own time, in seconds since it started.
  double clock_ = 0;
  bool started_ = false;
  bool composed_ = false;
};

}  // namespace twinpath

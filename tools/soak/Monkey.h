#pragma once

#include "drive/Driver.h"
#include "soak/Round.h"
#include "soak/Watchdog.h"

namespace twinpath::soak {

/// Plays at random, under a `Watchdog`. Pure chance would never win a level, so its mood swings between
/// playing well and tapping about, and it likes the controls best that it has used least.
class Monkey {
 public:
  Monkey(Driver& game, Round& round)
      : game_(game), round_(round), dice_(round.dice), watchdog_(game, round, [this] { Wait(15); }) {}

  void Play(int inputs);
  /// Makes for the main screen as a player would who has had enough. Throws when there is no way.
  void GoHome();

  /// Makes it keep to the driver's language, and hears each line before it is carried out.
  std::function<void(const std::string&)> onCommand;
  bool mayRestart = true;

 private:
  enum class Mood { Keen, Curious, Frantic };

  void ChangeMood();
  void Act();
  void Do(const std::string& command);
  void Tap(Vec2 point) { Do(fmt::format("tap {} {}", point.x, point.y)); }
  void Wait(int frames) { Do(fmt::format("wait {}", frames * Driver::kFrameSeconds)); }
  /// Leaves the game alone for a frame to half a minute, as a player who looks; a still screen waits.
  void Rest();
  /// A player takes a look at a game before the first move in it, and its clock must not count that.
  void LookBeforeFirstMove(Node* game);
  Vec2 AnyPoint();
  Vec2 AnyControl();
  bool TapAny(const std::vector<std::string>& names);

  /// False when there is no game to play.
  bool PlayWell();
  bool RunErrand();
  bool LinkPair();
  bool PlayMiniGame();
  bool FillInIdentityForm();

  void TapControl() { Tap(AnyControl()); }
  void TapAnywhere() { Tap(AnyPoint()); }
  void DoubleTap();
  void Drag();
  void TwoFingers();
  void Back() { Do("back"); }
  void Type();
  void Idle();
  void Doze();
  void LeaveAndReturn();
  void JumpClock();
  void SendPluginMessage();
  void Restart();

  Driver& game_;
  Round& round_;
  Dice& dice_;
  Watchdog watchdog_;
  Mood mood_ = Mood::Curious;
  /// The controls that lead to where it wants to be, the last step first.
  std::vector<std::string> errand_;
  /// By path.
  std::map<std::string, int> timesChosen_;
  /// The game that it has made a move in.
  Ref<Node> inPlay_;
};

}  // namespace twinpath::soak

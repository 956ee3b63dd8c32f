/*
 * Starts clips on the node's player and keeps the callbacks for their next start or end.
 */
#include "framework/animation/AnimationControl.h"

#include <limits>

namespace twinpath {

void AnimationControl::Play_(std::string_view name, WrapMode wrap, ClipCallback callback) {
  // `StopToStart` leaves a clip's speed at 0, so each play restores it.
  SetSpeed(name, 1);
  Player().Play(name, wrap);
  funcFinishOnce = std::move(callback);
  _sCurPlayName = name;
}

void AnimationControl::Rewind(std::string_view name, ClipCallback callback) {
  SetSpeed(name, 1);
  Player().Rewind(name, WrapMode::Once);
  funcStartOnce = std::move(callback);
  _sCurPlayName = name;
}

void AnimationControl::StopToStart(std::string_view name) {
  SetSpeed(name, 0);
  Player().Play(name);
}

void AnimationControl::StopToFinish(std::string_view name) {
  StopToStart(name);
  SetTime(name, std::numeric_limits<float>::max());
}

void AnimationControl::OnEventStart(std::string_view name) {
  // Cleared before it is called, so that the callback can set another for the next start.
  std::exchange(funcStartOnce, {})(name);
  funcStart(name);
}

}  // namespace twinpath

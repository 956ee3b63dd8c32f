#pragma once

#include "framework/animation/ClipControl.h"

namespace twinpath {

/// Plays the clips of the `Animation` on its node and tells when they start and end. There is one callback
/// for the next end: each play replaces it.
class AnimationControl : public ClipControl {
 public:
  void Play_(std::string_view name, WrapMode wrap, ClipCallback callback = {});
  /// Stays on the last frame.
  void Play(std::string_view name, ClipCallback callback = {}) {
    Play_(name, WrapMode::ClampForever, callback);
  }
  void PlayOnce(std::string_view name, ClipCallback callback = {}) { Play_(name, WrapMode::Once, callback); }
  /// The callback runs after the first loop only.
  void PlayLoop(std::string_view name, ClipCallback callback = {}) { Play_(name, WrapMode::Loop, callback); }
  /// The callback runs at the next start.
  void Rewind(std::string_view name, ClipCallback callback = {});

  /// Shows a clip's first or last frame and stays there.
  void StopToStart(std::string_view name);
  void StopToFinish(std::string_view name);

  void SetTime(std::string_view name, float time) { Player().SetTime(name, time); }
  void SetTime(float time) { SetTime(_sCurPlayName, time); }
  void SetSpeed(std::string_view name, float speed) { Player().SetSpeed(name, speed); }
  void SetSpeed(float speed) { SetSpeed(_sCurPlayName, speed); }

  void SetEventStart(ClipCallback callback) { funcStart = std::move(callback); }
  void SetEventStartOnce(ClipCallback callback) { funcStartOnce = std::move(callback); }

 private:
  void OnEventStart(std::string_view name) override;

  ClipCallback funcStartOnce, funcStart;
};

}  // namespace twinpath

#pragma once

#include "framework/animation/ClipControl.h"

namespace twinpath {

/// Plays the states of the `Animator` on its node and tells when they end.
class AnimatorControl : public ClipControl {
 public:
  void Play(std::string_view name, ClipCallback callback = {}) {
    Player().Play(name);
    funcFinishOnce = std::move(callback);
  }

 private:
  void OnEventStart(std::string_view name) override { _sCurPlayName = name; }
};

}  // namespace twinpath

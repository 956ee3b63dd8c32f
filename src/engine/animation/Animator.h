#pragma once

#include "engine/animation/Animation.h"

namespace twinpath {

/// An `Animation` whose clips are states of its node: `Play("tips")` enters one, and a clip's "next" leads on
/// to another. It keeps no state while hidden, but comes back at rest or in the state that "play" names.
class Animator : public Animation {
 protected:
  void OnEnable() override {
    if (!IsPlaying()) PutBack();
    Animation::OnEnable();
  }
};

}  // namespace twinpath

#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace twinpath {

class AnimationControl;

/// Draws the eye to a prop button whenever a while passes without a linked pair. The node's
/// `AnimationControl` has the clips "prop_tips" and "prop_tips_stop".
class AnimationHint : public Component {
 public:
  void OpenHint();
  /// Starts the wait again.
  void ResetHint();
  void PauseHint();
  void PlayHint();

  void Bind(Fields& fields) override;

  float fDelay = 5;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Ref<AnimationControl> pAni;
  Tween pTween;
};

}  // namespace twinpath

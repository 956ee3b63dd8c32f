/*
 * Runs a cycle of waiting and playing: the delay ends in `PlayHint`, and the end of that clip
 * calls `ResetHint`, which starts the delay again. Events from elsewhere restart or pause the wait
 * through `DispatcherMgr`.
 */
#include "linkgame/board/AnimationHint.h"

#include "engine/scene/Fields.h"
#include "framework/animation/AnimationControl.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/events/Events.h"
#include "framework/registry/Global.h"
#include "framework/tweens/TweenMgr.h"
#include "linkgame/levels/LevelMgr.h"

namespace twinpath {
namespace {

constexpr int kFirstLevelWithHintFromStart = 4;
constexpr std::string_view kAtRest = "prop_tips_stop";

}  // namespace

void AnimationHint::Bind(Fields& fields) { fields.Optional("fDelay", fDelay); }

void AnimationHint::OnCreate() {
  pAni = GetNode().Get<AnimationControl>();
  DispatcherMgr::On(Events::kAnimationHintReset, this, &AnimationHint::ResetHint);
  DispatcherMgr::On(Events::kAnimationHintPause, this, &AnimationHint::PauseHint);
}

void AnimationHint::OnStart() {
  // In earlier levels the wait begins only with the first reset event, as `ResetHint` falls back
  // on `OpenHint` when no tween is active.
  if (Global::isChallengeLv() || Global::pLevel().nCurLv() >= kFirstLevelWithHintFromStart) OpenHint();
}

void AnimationHint::OpenHint() {
  pAni->Play(kAtRest);
  pTween.Kill();
  // Kept after it has fired, so that `ResetHint` can restart the same tween.
  pTween = TweenMgr::DelayCall(fDelay, {this, &AnimationHint::PlayHint}).KeepAfterCompletion();
}

void AnimationHint::ResetHint() {
  if (!pTween.IsActive()) return OpenHint();
  pAni->Play(kAtRest);
  pTween.Restart();
}

void AnimationHint::PauseHint() {
  pAni->Play(kAtRest);
  pTween.Pause();
}

void AnimationHint::PlayHint() { pAni->PlayOnce("prop_tips", {this, &AnimationHint::ResetHint}); }

}  // namespace twinpath

/*
 * Carries the calls on a tween handle over to the TweenState behind it. They go through With or
 * lock the weak pointer themselves, and have no effect once the state is gone. Setters only write
 * fields that the state reads while it plays; seeking, rewinding and placing steps happen in
 * TweenState. A Sequence is the same kind of handle, on a state that holds steps instead of a
 * value.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

namespace twinpath {

template <class Change>
Tween Tween::With(Change change) const {
  // The change may run callbacks, and those may destroy whatever holds this handle.
  const Tween handle = *this;
  // The lock keeps the state alive until the change returns, even if a callback has it dropped
  // from the list.
  if (const auto state = state_.lock()) change(*state);
  return handle;
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](TweenState& tween) { tween.delay = std::max(seconds, 0.f); });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  return With([&](TweenState& tween) {
    // Any negative count means endless, and 0 still plays once.
    tween.loops = loops < 0 ? kForever : std::max(loops, 1);
    tween.loopType = type;
  });
}

Tween Tween::SetId(std::string_view id) const {
  return With([&](TweenState& tween) { tween.id = id; });
}

Tween Tween::SetTarget(const Object* target) const {
  return With([&](TweenState& tween) { tween.target = target; });
}

// Must come before the start value has been read; later it has no effect.
Tween Tween::From() const { return With(std::mem_fn(&TweenState::Reverse)); }

Tween Tween::KeepAfterCompletion() const {
  return With([](TweenState& tween) { tween.kept = true; });
}

Tween Tween::OnStart(Callback<> callback) const {
  return With([&](TweenState& tween) { tween.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback<> callback) const {
  return With([&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnLoop(Callback<> callback) const {
  return With([&](TweenState& tween) { tween.onLoop = std::move(callback); });
}

Tween Tween::OnComplete(Callback<> callback) const {
  return With([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

void Tween::Kill(bool complete) const {
  With([&](TweenState& tween) { tween.Kill(complete); });
}

Tween Tween::Pause() const {
  return With([](TweenState& tween) { tween.paused = true; });
}

Tween Tween::Play() const {
  // Lifts a pause by PauseAll as well.
  return With([](TweenState& tween) { tween.paused = tween.suspended = false; });
}

Tween Tween::Restart() const { return With(std::mem_fn(&TweenState::Restart)); }

bool Tween::IsActive() const {
  const auto state = state_.lock();
  // A state may linger in the list after its tween is over, so finding one is not enough.
  return state && state->IsActive();
}

bool Tween::IsPlaying() const {
  const auto state = state_.lock();
  return state && state->IsPlaying();
}

float Tween::TotalSeconds() const {
  const auto state = state_.lock();
  if (!state) return 0;
  // The state would multiply by kForever, which is -1.
  return state->loops == kForever ? INFINITY : static_cast<float>(state->TotalSeconds());
}

// Starts with no length and grows with what is put in.
Sequence::Sequence(const Object* owner) : Tween(TweenState::Launch(owner, 0)) { SetEase(Ease::Linear); }

Sequence Sequence::Append(const Tween& tween) const {
  With([&](TweenState& sequence) { sequence.Append(tween.state_.lock()); });
  return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
  With([&](TweenState& sequence) { sequence.Join(tween.state_.lock()); });
  return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
  // Leaves the place of the last Append alone, so a later Join still refers to that.
  With([&](TweenState& sequence) { sequence.Insert(atSeconds, tween.state_.lock()); });
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  With([&](TweenState& sequence) { sequence.AppendInterval(seconds); });
  return *this;
}

Sequence Sequence::AppendCallback(Callback<> callback) const {
  // Checked first, because Delay launches a tween at once: with no sequence to take it over, it
  // would play by itself and call back.
  return IsActive() ? Append(Tweens::Delay(0, std::move(callback))) : *this;
}

}  // namespace twinpath

#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/tween/Ease.h"

namespace twinpath {

class TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a change over time, made by the functions of `Tweens`. The tween plays whether or not a handle
/// is kept, and ends with its owner. On a handle that is empty, or whose tween is over, nothing has an
/// effect.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  // Setting up, before the first step and before it goes into a sequence

  /// `OutQuad` unless set; `Linear` for a sequence, where it bends the time of the whole.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// How many times it plays in all, or `kForever`.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  /// For `Tweens::Kill`, `Pause` and `Play`; many tweens may share one.
  Tween SetId(std::string_view id) const;
  /// For `Tweens::KillOf`; the owner unless set.
  Tween SetTarget(const Object* target) const;
  /// Jumps to the end value now, and plays from there to the value that it found.
  Tween From() const;
  /// Stays active after it has completed, so that it can be restarted.
  Tween KeepAfterCompletion() const;

  /// When the delay is over.
  Tween OnStart(Callback<> callback) const;
  Tween OnUpdate(Callback<> callback) const;
  /// At the end of every loop, the last included.
  Tween OnLoop(Callback<> callback) const;
  Tween OnComplete(Callback<> callback) const;

  Tween OnStart(auto* owner, auto function) const { return OnStart({owner, std::move(function)}); }
  Tween OnUpdate(auto* owner, auto function) const { return OnUpdate({owner, std::move(function)}); }
  Tween OnLoop(auto* owner, auto function) const { return OnLoop({owner, std::move(function)}); }
  Tween OnComplete(auto* owner, auto function) const { return OnComplete({owner, std::move(function)}); }

  // Control

  /// With `complete`, a tween that has an end first jumps there and runs its callbacks.
  void Kill(bool complete = false) const;
  Tween Pause() const;
  Tween Play() const;
  /// Goes back to the start values, and plays again with its delay.
  Tween Restart() const;

  /// Playing, paused, or kept after its completion.
  bool IsActive() const;
  bool IsPlaying() const;
  /// From start to completion, with the delay and all loops.
  float TotalSeconds() const;

 private:
  friend class Sequence;

  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<TweenState> state_;
};

/// A tween made of others, which it takes over: from then on only the sequence is paused or killed.
/// `Sequence(this).Append(a).Join(b).AppendInterval(1).Append(c).OnComplete(this, ...)`.
class Sequence : public Tween {
 public:
  /// An empty handle.
  Sequence() = default;
  /// Starts a new sequence.
  explicit Sequence(const Object* owner);

  /// After everything that it holds so far.
  Sequence Append(const Tween& tween) const;
  /// Together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float atSeconds, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Callback<> callback) const;
  Sequence AppendCallback(auto* owner, auto function) const {
    return AppendCallback({owner, std::move(function)});
  }
};

}  // namespace twinpath

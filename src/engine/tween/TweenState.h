#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/tween/Tween.h"

namespace twinpath {

/// What a `Tween` handle points to: a timeline that drives a value, or the steps of a sequence.
class TweenState {
 public:
  /// Shows the value at a part of the way.
  using Show = std::function<void(float)>;
  /// Reads the start value, once, when the tween starts.
  using Begin = std::function<Show()>;

  /// Makes a tween that plays from the next tween step on.
  static std::shared_ptr<TweenState> Launch(const Object* owner, float seconds, Begin begin = nullptr);
  /// The tweens of this run in the order of their making. Those that are over stay until the next step.
  static std::vector<std::shared_ptr<TweenState>>& All();

  bool IsActive() const { return !killed_ && owner && (!complete_ || kept); }
  bool IsPlaying() const { return IsActive() && !complete_ && !paused && !suspended; }
  bool IsNested() const { return nested_; }
  double TotalSeconds() const { return delay + duration_ * loops; }
  /// Time until it next changes anything or calls back, while it plays: zero when that may be in the next
  /// step. Only a delay, a tween that drives nothing and is only a timer, or one played once and linearly
  /// that knows its `nextChange`, waits longer.
  double SecondsToChange() const;

  void Advance(float seconds);
  void Kill(bool complete);
  void Restart();
  void Reverse();

  void Append(std::shared_ptr<TweenState> step) { Insert(lastAppended_ = duration_, std::move(step)); }
  void Join(std::shared_ptr<TweenState> step) { Insert(lastAppended_, std::move(step)); }
  void Insert(double start, std::shared_ptr<TweenState> step);
  void AppendInterval(float seconds);

  Ref<const Object> owner, target;
  std::string id;
  Ease ease = Ease::OutQuad;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool kept = false;
  bool paused = false;
  /// Stopped by `Tweens::PauseAll`. Apart from `paused`, so that undoing the one leaves the other.
  bool suspended = false;
  Callback<> onStart, onUpdate, onLoop, onComplete;
  /// For a tween that shows its way in steps: the part of the way, up to 1, at which what it shows next
  /// changes.
  std::function<double()> nextChange;

 private:
  struct Step {
    double start;
    std::shared_ptr<TweenState> tween;
  };

  /// One move along the timeline. It is abandoned when a callback kills or restarts the outermost tween.
  struct Pass {
    const TweenState& outermost;
    int takeovers = outermost.takeovers_;

    bool IsAbandoned() const { return takeovers != outermost.takeovers_; }
  };

  void Seek(double time, const Pass& pass);
  void ShowLoopAt(float progress, const Pass& pass);
  void SeekSteps(double position, const Pass& pass);
  void Rewind();
  void RewindSteps();

  Begin begin_;
  Show show_;
  /// In the order of their starts.
  std::vector<Step> steps_;
  double duration_ = 0;
  double lastAppended_ = 0;
  double time_ = 0;
  int loop_ = 0;
  int takeovers_ = 0;
  bool reversed_ = false;
  bool nested_ = false;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
};

}  // namespace twinpath

/*
 * Moves tweens along their timelines. Advance adds a frame to the time, Seek works out the loop
 * and the progress in it, and ShowLoopAt eases that and shows the value. A sequence goes on
 * through SeekSteps, which seeks its steps with the same Pass. Kill and Restart raise
 * `takeovers_`, so after a callback the Pass must be checked before anything else is touched.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>

#include "engine/core/RunScoped.h"

namespace twinpath {
namespace {

/// Sums of frame lengths fall a hair short of round times, which must not cost a frame.
constexpr double kSlack = 1e-5;

}  // namespace

std::shared_ptr<TweenState> TweenState::Launch(const Object* owner, float seconds, Begin begin) {
  auto tween = std::make_shared<TweenState>();
  tween->owner = tween->target = owner;
  tween->duration_ = std::max(seconds, 0.f);
  tween->begin_ = std::move(begin);
  return All().emplace_back(std::move(tween));
}

std::vector<std::shared_ptr<TweenState>>& TweenState::All() {
  return RunScoped<std::vector<std::shared_ptr<TweenState>>>();
}

void TweenState::Advance(float seconds) {
  time_ += seconds;
  Seek(time_, {*this});
  // A callback that restarted the tween has cleared `complete_`, so it plays on.
  if (complete_ && !kept) killed_ = true;
}

double TweenState::SecondsToChange() const {
  if (!started_) return std::max(delay - time_, 0.0);
  if (!steps_.empty() || onUpdate || duration_ == 0) return 0;
  // A bare timer waits for the end of its loop: delay 1, length 2 and time 1.5 leave 1.5 seconds.
  if (!begin_) return std::max(delay + duration_ * (loop_ + 1) - time_, 0.0);
  // `nextChange` is a part of the way, which equals a part of the time only under these
  // conditions.
  const bool isStepped = nextChange && loops == 1 && ease == Ease::Linear && !reversed_;
  return isStepped ? std::max(delay + duration_ * nextChange() - time_, 0.0) : 0;
}

void TweenState::Kill(bool complete) {
  if (std::exchange(killed_, true)) return;
  ++takeovers_;
  // Runs with a new Pass, made after the count went up: the pass under way stops, this one goes
  // through.
  if (complete && !complete_ && loops != Tween::kForever) Seek(TotalSeconds(), {*this});
}

void TweenState::Restart() {
  if (killed_) return;
  ++takeovers_;
  time_ = 0;
  paused = suspended = false;
  Rewind();
}

void TweenState::Reverse() {
  if (!begin_ || show_ || !owner) return;
  reversed_ = true;
  show_ = begin_();
  // Shows the end value at once. As `show_` is now set, Seek will not read the start value again.
  show_(1);
}

void TweenState::Insert(double start, std::shared_ptr<TweenState> step) {
  if (!step) return;
  Check(step->loops != Tween::kForever, "an endless tween cannot be part of a sequence");
  Check(!step->nested_ && step.get() != this, "a tween can be part of only one sequence");
  step->nested_ = true;
  // The length is read once, so a delay or loops set on the step later would not count.
  duration_ = std::max(duration_, start + step->TotalSeconds());
  steps_.insert(std::ranges::upper_bound(steps_, start, {}, &Step::start), {start, std::move(step)});
}

void TweenState::AppendInterval(float seconds) {
  lastAppended_ = duration_;
  duration_ += std::max(seconds, 0.f);
}

void TweenState::Seek(double time, const Pass& pass) {
  if (!owner || time + kSlack < delay) return;
  if (!std::exchange(started_, true)) {
    onStart();
    if (pass.IsAbandoned() || !owner) return;
    // Read after onStart, so that callback can still change the value it starts from. A restart
    // keeps the first reading.
    if (begin_ && !show_) show_ = begin_();
  }

  const double played = time - delay;
  const bool ends = loops != Tween::kForever && time + kSlack >= TotalSeconds();
  // An endless tween of no length loops once a frame.
  const int loop = ends            ? loops - 1
                   : duration_ > 0 ? static_cast<int>((played + kSlack) / duration_)
                                   : loop_ + 1;
  // Time can run backwards, when a sequence returns.
  loop_ = std::min(loop_, loop);
  complete_ = false;
  // A long frame may pass several loops; each is shown at its end and calls back.
  while (loop_ < loop) {
    ShowLoopAt(1, pass);
    if (pass.IsAbandoned()) return;
    ++loop_;
    if (loopType == LoopType::Restart) RewindSteps();
    onLoop();
    if (pass.IsAbandoned() || !owner) return;
  }
  if (!ends && duration_ == 0) return;

  ShowLoopAt(ends ? 1 : static_cast<float>(played / duration_ - loop_), pass);
  if (!pass.IsAbandoned()) onUpdate();
  if (!ends || pass.IsAbandoned()) return;
  complete_ = true;
  onLoop();
  if (!pass.IsAbandoned()) onComplete();
}

void TweenState::ShowLoopAt(float progress, const Pass& pass) {
  const bool returning = loopType == LoopType::Yoyo && loop_ % 2 == 1;
  const float way = Eased(ease, returning ? 1 - progress : progress);
  if (show_) show_(reversed_ ? 1 - way : way);
  // An ease that overshoots must not carry the steps outside the sequence.
  SeekSteps(std::clamp(way, 0.f, 1.f) * duration_, pass);
}

// By index throughout: a callback may append to the sequence.
void TweenState::SeekSteps(double position, const Pass& pass) {
  const auto reached = [&](size_t i) {
    return position + kSlack >= steps_[i].start + steps_[i].tween->delay;
  };
  for (size_t i = steps_.size(); i-- > 0;) {
    if (!reached(i)) steps_[i].tween->Rewind();
  }
  for (size_t i = 0; i < steps_.size() && !pass.IsAbandoned(); ++i) {
    TweenState& step = *steps_[i].tween;
    const double time = position - steps_[i].start;
    // A finished step is left alone, so it neither calls back again nor overwrites what changed
    // since.
    const bool staysComplete = step.complete_ && time + kSlack >= step.TotalSeconds();
    if (reached(i) && !step.killed_ && !staysComplete) step.Seek(time, pass);
  }
}

void TweenState::Rewind() {
  if (!std::exchange(started_, false)) return;
  complete_ = false;
  loop_ = 0;
  RewindSteps();
  if (show_ && owner && !killed_) show_(reversed_ ? 1 : 0);
}

// Last first, so that where two steps drive one value the earlier start is what remains.
void TweenState::RewindSteps() {
  for (size_t i = steps_.size(); i-- > 0;) steps_[i].tween->Rewind();
}

}  // namespace twinpath

/*
 * Plays named clips on the nodes below its own. `Play` puts back what the last clip changed, notes
 * the rest value of each track's node and starts at time zero; `OnUpdate` then moves the time,
 * poses the nodes, sends events and, at the end, loops or goes on to the next clip. Listeners may
 * start or stop clips in the middle of this, so `takeovers_` counts such changes and the code
 * gives way when the count has moved.
 */
#include "engine/animation/Animation.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace twinpath {
namespace {

/// Sums of frame lengths fall a hair short of round times, which must not cost a frame.
constexpr float kSlack = 1e-4f;

}  // namespace

void Animation::Bind(Fields& fields) {
  fields.Required("clips", library_);
  fields.Optional("play", autoPlay_);
  if (!library_.unread.IsNull()) ReadClips();
}

void Animation::ReadClips() {
  auto clips = std::make_shared<std::vector<Clip>>();
  const Json json = std::exchange(library_.unread, {});
  for (const auto& [name, clip] : json.Members()) clips->push_back(Clip::Read(name, clip, GetNode()));
  // Stored before the checks, because `FindClip` searches it. The checks wait until all clips are
  // read, as a clip may name a later one as its next.
  library_.clips = clips;

  const auto expect = [this](const std::string& name) {
    if (!name.empty() && !FindClip(name)) throw DataError(fmt::format("there is no clip \"{}\"", name));
  };
  expect(autoPlay_);
  for (const Clip& clip : *clips) expect(clip.next);
}

const Clip* Animation::FindClip(std::string_view name) const {
  if (!library_.clips) return nullptr;
  const auto found = std::ranges::find(*library_.clips, name, &Clip::name);
  return found == library_.clips->end() ? nullptr : &*found;
}

bool Animation::Play(std::string_view name) {
  const Clip* clip = FindClip(name);
  return Play(name, clip && clip->loop ? WrapMode::Loop : WrapMode::Once);
}

bool Animation::Play(std::string_view name, WrapMode wrap) {
  const Clip* clip = FindClip(name);
  if (!clip) {
    Log::Error(fmt::format("{} has no clip \"{}\"", GetNode().Path(), name));
    return false;
  }
  // Must come before the rest values are read, or the last clip's pose would be taken for the
  // nodes' own state.
  PutBack();
  current_ = clip;
  playing_ = true;
  for (const Track& track : clip->tracks) {
    if (Node* node = GetNode().FindChild(track.path)) {
      // Read for all tracks before `Rewind` poses the first, so no track records what another has
      // changed. A track whose node is not found is left out.
      const AnimatedValue rest = track.property->get(*node);
      bindings_.push_back({&track, node, rest, rest});
    }
  }
  Rewind(name, wrap);
  return true;
}

void Animation::Stop() {
  ++takeovers_;
  playing_ = false;
}

void Animation::PutBack() {
  Stop();
  for (Binding& binding : std::exchange(bindings_, {})) binding.Show(binding.rest);
}

void Animation::Rewind(std::string_view name, WrapMode wrap) {
  if (!current_ || name != current_->name) return;
  wrap_ = wrap;
  startSent_ = false;
  Seek(0);
}

void Animation::SetTime(std::string_view name, float seconds) {
  if (current_ && name == current_->name) Seek(std::clamp(seconds, 0.f, current_->length));
}

void Animation::SetSpeed(std::string_view name, float speed) {
  // Kept per clip and across plays. A speed of zero or less holds the clip where it is.
  if (const Clip* clip = FindClip(name)) speeds_[clip] = speed;
}

void Animation::OnEnable() {
  if (!playing_ && !autoPlay_.empty()) Play(autoPlay_);
}

void Animation::OnUpdate(float seconds) {
  if (!playing_ || finishSent_) return;
  App().WakeWithin(0);
  const auto speed = speeds_.find(current_);
  if (speed != speeds_.end()) seconds *= speed->second;
  if (seconds <= 0) return;

  time_ += seconds;
  const Clip& clip = *current_;
  // Thirty frames of 1/60 s may add up to 0.49999, which still ends a clip of 0.5 s in that frame.
  const bool ends = time_ + kSlack >= clip.length;
  // A clip of 0.5 s that has reached 0.51 is posed at 0.5, and its next round begins at 0.01, so
  // loops keep their beat.
  const float overshoot = std::max(time_ - clip.length, 0.f);
  if (ends) time_ = clip.length;
  Pose();
  if (!SendEvents() || !ends) return;

  finishSent_ = true;
  if (wrap_ == WrapMode::Once) playing_ = false;
  const int takeovers = takeovers_;
  onFinish(clip.name);
  // The listener played, stopped or moved a clip itself, which must not be overridden by the loop
  // or the next clip.
  if (takeovers != takeovers_) return;

  if (wrap_ == WrapMode::Loop) {
    Rewind(clip.name, wrap_);
    // Set directly and not through `Seek`, which would skip the events between zero and the
    // overshoot; this way the next update sends them.
    time_ = overshoot;
    Pose();
  } else if (!clip.next.empty()) {
    Play(clip.next);
  }
}

void Animation::Seek(float seconds) {
  ++takeovers_;
  time_ = seconds;
  finishSent_ = false;
  // The events must be in order of time. One exactly at `seconds` is still to come: with events at
  // 0.1 and 0.3, seeking to 0.3 gives index 1.
  nextEvent_ = std::ranges::lower_bound(current_->events, seconds) - current_->events.begin();
  Pose();
}

// By index: a node that a track shows or hides may react by playing another clip.
void Animation::Pose() {
  for (size_t i = 0; i < bindings_.size(); ++i) bindings_[i].Show(bindings_[i].track->At(time_));
}

bool Animation::SendEvents() {
  const int takeovers = takeovers_;
  if (!std::exchange(startSent_, true)) onStart(current_->name);
  while (takeovers == takeovers_ && nextEvent_ < current_->events.size() &&
         current_->events[nextEvent_] <= time_ + kSlack) {
    // Moved on before the call, so that a listener that seeks keeps the index it has set.
    ++nextEvent_;
    onFrameEvent();
  }
  return takeovers == takeovers_;
}

void Animation::Binding::Show(AnimatedValue value) {
  if (!node) return;
  // Noted before the setter runs, since setting may lead to another clip and replace the bindings,
  // this one included.
  const AnimatedValue before = std::exchange(shown, value);
  if (track->property->isOffset) value = std::get<Vec2>(value) - std::get<Vec2>(before);
  track->property->set(*node, value);
}

}  // namespace twinpath

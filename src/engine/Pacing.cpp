#include "engine/Pacing.h"

#include <algorithm>
#include <utility>

#include "engine/Application.h"

namespace twinpath {

Pacing::Pacing(Application& app, double now, std::function<void(float)> step)
    : app_(app),
      step_(step ? std::move(step) : [&app](float seconds) { app.Step(seconds); }),
      lastStep_(now) {}

void Pacing::Restart(double now) {
  lastStep_ = now;
  idle_ = 0;
}

std::optional<double> Pacing::WaitUntil() const {
  // Input or work from another thread may have come since the frame.
  if (idle_ <= kFrameSeconds || app_.IdleSeconds() == 0) return std::nullopt;
  return lastStep_ + std::min(idle_, kLongestWaitSeconds);
}

void Pacing::EndWait(double now) {
  if (idle_ <= kFrameSeconds) return;
  // A wait that lasted longer than asked is a stall like any other.
  double left = std::min(now - lastStep_, idle_ + kLongestStep) - kFrameSeconds;
  while (left > 0) {
    // Nothing happens before the next thing due, so the game can go there in one step.
    const double step = std::min(left, std::max(app_.IdleSeconds(), kFrameSeconds));
    step_(static_cast<float>(step));
    left -= step;
  }
  lastStep_ = std::max(lastStep_, now - kFrameSeconds);
  idle_ = 0;
}

float Pacing::StepTo(double now) {
  const double seconds = std::clamp(now - std::exchange(lastStep_, now), 0.0, kLongestStep);
  return static_cast<float>(seconds);
}

void Pacing::Shown(bool changed) {
  hasShown_ = hasShown_ || changed;
  idle_ = changed || !hasShown_ ? 0 : app_.IdleSeconds();
}

}  // namespace twinpath

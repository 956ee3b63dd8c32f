#include "mainscreen/rewards/wheel/Turntable.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "framework/extend/MMath.h"

namespace twinpath {
namespace {

constexpr int kFullTurn = 360;
/// The wheel stops up to this many degrees off a sector's middle.
constexpr int kScatter = 10;
constexpr float kRestsWithinDegrees = 1;

}  // namespace

void Turntable::Bind(Fields& fields) {
  fields.Required("node", node);
  fields.Optional("AcceleateTime", AcceleateTime);
  fields.Optional("velocity", velocity);
  fields.Optional("minTime", minTime);
  fields.Optional("areaNum", areaNum);
}

void Turntable::StartRotate(int sectorId) {
  areaId = sectorId;
  const int target = kFullTurn / areaNum * (areaId - 1) + MMath::Random(-kScatter, kScatter);
  endAngle_ = -(target % kFullTurn) - areaNum * kFullTurn;
  time_ = 0;
  state_ = State::Accelerating;
}

void Turntable::OnUpdate(float seconds) {
  if (state_ == State::Idle) return;
  time_ += seconds;
  state_ == State::Accelerating ? Accelerate(seconds) : RunOut(seconds);
}

void Turntable::Accelerate(float seconds) {
  const float step = std::min(time_ / AcceleateTime, 1.f) * velocity * seconds;
  angle_ = std::fmod(angle_ - step, static_cast<float>(kFullTurn));
  ShowAngle();
  if (time_ > minTime) state_ = State::Stopping;
}

void Turntable::RunOut(float seconds) {
  angle_ = std::lerp(angle_, endAngle_, std::min(seconds, 1.f));
  ShowAngle();
  if (std::abs(angle_ - endAngle_) > kRestsWithinDegrees) return;
  state_ = State::Idle;
  finishCallback(areaId - 1);
}

void Turntable::ShowAngle() {
  node->SetRotation(angle_);
  areaCallback(static_cast<int>(std::lround(-angle_ * areaNum / kFullTurn)) % areaNum);
}

}  // namespace twinpath

/*
 * Turns a wheel at speed, then eases it onto a sector fixed at the start. StartRotate works out
 * the end angle, and OnUpdate speeds the wheel up until `minTime` has passed and then lets it run
 * out. Angles go down from zero as it turns.
 */
#include "mainscreen/rewards/wheel/Turntable.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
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
  // With 8 sectors, sector 3 and a scatter of 4 give 94, so the wheel ends at -94 - 2880 = -2974.
  const int target = kFullTurn / areaNum * (areaId - 1) + MMath::Random(-kScatter, kScatter);
  _endAngle = -(target % kFullTurn) - areaNum * kFullTurn;
  _time = 0;
  _curState = State::Accelerating;
}

void Turntable::OnUpdate(float seconds) {
  if (_curState == State::Idle) return;
  App().WakeWithin(0);
  _time += seconds;
  _curState == State::Accelerating ? Accelerate(seconds) : RunOut(seconds);
}

void Turntable::Accelerate(float seconds) {
  const float step = std::min(_time / AcceleateTime, 1.f) * velocity * seconds;
  // Dropping whole turns leaves the end angle several turns ahead.
  _tmpAngle = std::fmod(_tmpAngle - step, static_cast<float>(kFullTurn));
  ShowAngle();
  if (_time > minTime) _curState = State::Stopping;
}

void Turntable::RunOut(float seconds) {
  // Covers a share of the remaining way equal to the seconds passed, so the wheel slows as it
  // nears the end; the cap keeps a long frame from overshooting.
  _tmpAngle = std::lerp(_tmpAngle, _endAngle, std::min(seconds, 1.f));
  ShowAngle();
  if (std::abs(_tmpAngle - _endAngle) > kRestsWithinDegrees) return;
  // Idle comes first, so that the callback may start another spin.
  _curState = State::Idle;
  finishCallback(areaId - 1);
}

void Turntable::ShowAngle() {
  node->SetRotation(_tmpAngle);
  // At -350 degrees, 8 sectors give 7.8, which rounds to 8 and wraps to 0.
  areaCallback(static_cast<int>(std::lround(-_tmpAngle * areaNum / kFullTurn)) % areaNum);
}

}  // namespace twinpath

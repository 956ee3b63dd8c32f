#pragma once

#include "engine/scene/Component.h"

namespace twinpath {

/// Spins a wheel clockwise and lets it run out on a given sector. At rest the first sector is under the
/// pointer, and the others follow it anticlockwise.
class Turntable : public Component {
 public:
  enum class State { Idle, Accelerating, Stopping };

  /// In every frame of a spin, with the index of the sector under the pointer.
  Callback<int> areaCallback;
  /// With the index of the sector on which the wheel has stopped.
  Callback<int> finishCallback;

  /// `sectorId` counts from 1.
  void StartRotate(int sectorId);

  void Bind(Fields& fields) override;

 protected:
  void OnUpdate(float seconds) override;

 private:
  void Accelerate(float seconds);
  void RunOut(float seconds);
  void ShowAngle();

  Ref<Node> node;
  /// Seconds until it has its full `velocity`, in degrees a second.
  float AcceleateTime = 1;
  float velocity = 3000;
  /// Seconds until it begins to slow down.
  float minTime = 3;
  int areaNum = 8;

  int areaId = 0;
  State _curState = State::Idle;
  float _time = 0;
  /// Anticlockwise, so both are negative.
  float _tmpAngle = 0, _endAngle = 0;
};

}  // namespace twinpath

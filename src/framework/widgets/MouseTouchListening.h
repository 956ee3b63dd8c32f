#pragma once

#include <map>

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

namespace twinpath {

/// Reads the touches on its node as presses, taps, moves and pinches; the wheel pinches too.
class MouseTouchListening : public Component, public PressHandler, public DragHandler, public WheelHandler {
 public:
  Signal<Vec2> FunTouchOptDown, FunTouchOptClick;
  /// With the way since the last one.
  Signal<Vec2> FunTouchOptMove;
  /// With the middle of the pinch, and by how much the fingers have closed.
  Signal<Vec2, float> FunTouchOptScale;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnCancel(const PointerEvent& event) override { dictTouchs.erase(event.pointerId); }
  void OnDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 private:
  std::map<int, Vec2> dictTouchs;
  bool bMove = false;
};

}  // namespace twinpath

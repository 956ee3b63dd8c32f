/*
 * Keeps the last position of each finger by pointer id and derives the gestures from the number of
 * fingers down: one moves, two pinch. `bMove` remembers a drag, so that the last release does not
 * count as a tap.
 */
#include "framework/widgets/MouseTouchListening.h"

#include <utility>

namespace twinpath {
namespace {

// Negative, so that positive notches act like fingers spreading: one notch equals 500 units.
constexpr float kPinchPerNotch = -500;

}  // namespace

void MouseTouchListening::OnPointerDown(const PointerEvent& event) {
  dictTouchs[event.pointerId] = event.position;
  if (dictTouchs.size() == 2) return;
  bMove = false;
  FunTouchOptDown(event.position);
}

void MouseTouchListening::OnPointerUp(const PointerEvent& event) {
  dictTouchs.erase(event.pointerId);
  if (dictTouchs.empty() && !bMove) FunTouchOptClick(event.position);
}

void MouseTouchListening::OnDrag(const PointerEvent& event) {
  const auto touch = dictTouchs.find(event.pointerId);
  if (touch == dictTouchs.end()) return;
  bMove = true;
  const Vec2 last = std::exchange(touch->second, event.position);
  if (dictTouchs.size() == 1) {
    FunTouchOptMove(event.position - last);
  } else if (dictTouchs.size() == 2) {
    const Vec2 other = touch == dictTouchs.begin() ? dictTouchs.rbegin()->second : dictTouchs.begin()->second;
    // Positive when the fingers close: from 300 apart to 250 gives 50.
    FunTouchOptScale(Lerp(event.position, other, 0.5f),
                     glm::distance(last, other) - glm::distance(event.position, other));
  }
}

void MouseTouchListening::OnWheel(float notches) { FunTouchOptScale(Vec2(0), kPinchPerNotch * notches); }

}  // namespace twinpath

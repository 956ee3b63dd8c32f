/*
 * Moves a content node by drag, fling and wheel, and keeps it within its ends. The position is not
 * stored: `Offset` derives it from the two rectangles, and `MoveBy` changes the node. A drag moves
 * the content at once, while `OnUpdate` tracks its velocity; after release `Coast` spends that
 * velocity and springs back from an end. Without a drag or a fling, `OnUpdate` works off the
 * distance the wheel has left. `OnLateUpdate` then settles the content's layouts, clamps the
 * position and updates the scroll bar.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <utility>

#include "engine/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"

namespace twinpath {
namespace {

// Rates are per second, of exponential decay.
constexpr float kFriction = 3;
constexpr float kFrictionPastEnd = 30;
constexpr float kSpringRate = 12;
constexpr float kWheelRate = 18;
constexpr float kVelocityTracking = 20;

constexpr float kGivePastEnd = 0.35f;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.5f;
constexpr float kWheelStep = 110;
constexpr float kShortestHandle = 48;

/// Offsets run right and down; the content moves the other way, in a space whose y is up.
constexpr Vec2 kOffsetToPosition{-1, 1};

}  // namespace

Vec2 ScrollView::Offset() const {
  const Rect view = GetNode().GetRect(), content = ContentBounds();
  return {view.min.x - content.min.x, content.max.y - view.max.y};
}

Vec2 ScrollView::MaxOffset() const { return glm::max(ContentBounds().Size() - GetNode().Size(), 0.f); }

void ScrollView::SetOffset(Vec2 offset) {
  StopMovement();
  MoveBy(offset - Offset());
}

void ScrollView::CentreOn(Vec2 worldPoint) {
  const Vec2 way = GetNode().GetRect().Centre() - GetNode().ToLocal(worldPoint);
  const Vec2 wanted = Offset() + way * kOffsetToPosition * Axes();
  // Taking off the overshoot clamps the goal to the ends on the axes that scroll.
  SetOffset(wanted - Overshoot(wanted));
}

void ScrollView::StopMovement() {
  draggingPointer_.reset();
  velocity_ = wheelAhead_ = {};
  coasting_ = false;
}

void ScrollView::Bind(Fields& fields) {
  fields.Required("content", content_);
  fields.Optional("scrollBar", scrollBar_);
  fields.Optional("horizontal", horizontal);
  fields.Optional("vertical", vertical);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  draggingPointer_ = event.pointerId;
  // Undoes the resistance, so that content caught past an end does not jump: 35 past it counts as
  // pulled 100 past.
  pulledTo_ = Offset() + Overshoot(Offset()) * (1 / kGivePastEnd - 1);
  coasting_ = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (draggingPointer_ != event.pointerId) return;
  const Vec2 change = GetNode().LocalToWorld().Inverse().Direction(event.delta) * kOffsetToPosition * Axes();
  pulledTo_ += change;
  draggedThisFrame_ += change;
  // Past an end the content follows at 0.35 of the pull, so 100 too far shows as 35.
  MoveBy((pulledTo_ - Overshoot(pulledTo_) * (1 - kGivePastEnd) - Offset()) * Axes());
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (draggingPointer_ == event.pointerId) draggingPointer_.reset();
}

void ScrollView::OnWheel(float notches) {
  const Vec2 axis = vertical ? Vec2(0, 1) : Axes();
  // Adds to the way still to go, so that quick notches accumulate. It must be worked out before
  // `StopMovement` clears `wheelAhead_`.
  const Vec2 goal = Offset() + wheelAhead_ - axis * notches * kWheelStep;
  StopMovement();
  wheelAhead_ = goal - Overshoot(goal) - Offset();
}

void ScrollView::OnUpdate(float seconds) {
  const Vec2 dragged = std::exchange(draggedThisFrame_, {});
  if (draggingPointer_ || coasting_ || wheelAhead_ != Vec2()) App().WakeWithin(0);
  if (seconds <= 0) return;
  if (draggingPointer_) {
    // Smooths the speed over recent frames: after 0.05 s about 37% of the old value remains.
    velocity_ = Lerp(dragged / seconds, velocity_, std::exp(-kVelocityTracking * seconds));
  } else if (coasting_) {
    Coast(seconds);
  } else {
    const bool isNear = glm::length(wheelAhead_) < kRestDistance;
    // The last bit is taken whole, since exponential decay alone would never arrive.
    const Vec2 step = wheelAhead_ * (isNear ? 1.f : 1 - std::exp(-kWheelRate * seconds));
    wheelAhead_ -= step;
    MoveBy(step);
  }
}

void ScrollView::OnLateUpdate() {
  // Layouts may resize the content, so they run before its ends are measured.
  Layout::Settle(*content_);
  // While coasting, the content may lie past an end, and the spring in `Coast` brings it back.
  if (!coasting_) MoveBy(-Overshoot(Offset()));
  if (scrollBar_) ShowPosition();
}

Rect ScrollView::ContentBounds() const {
  return content_->LocalToParent(GetNode().GetRect()).Bounds(content_->GetRect());
}

Vec2 ScrollView::Overshoot(Vec2 offset) const {
  return (offset - glm::clamp(offset, Vec2(0), MaxOffset())) * Axes();
}

void ScrollView::MoveBy(Vec2 change) {
  content_->SetAnchoredPosition(content_->AnchoredPosition() + change * kOffsetToPosition);
}

void ScrollView::Coast(float seconds) {
  const Vec2 overshoot = Overshoot(Offset());
  Vec2 change = -overshoot * (1 - std::exp(-kSpringRate * seconds));
  for (int axis : {0, 1}) {
    const float friction = std::abs(overshoot[axis]) > kRestDistance ? kFrictionPastEnd : kFriction;
    const float lost = velocity_[axis] * (1 - std::exp(-friction * seconds));
    velocity_[axis] -= lost;
    // The exact distance covered while the speed decays, so the path hardly depends on the frame
    // rate: 300 units per second at friction 3 travel 100 in all.
    change[axis] += lost / friction;
  }
  MoveBy(change * Axes());
  if (glm::length(velocity_) < kRestSpeed && glm::length(Overshoot(Offset())) < kRestDistance) StopMovement();
}

void ScrollView::ShowPosition() {
  Node& handle = scrollBar_->Child(0);
  const float range = MaxOffset().y, view = GetNode().Size().y;
  handle.SetActive(range > 0);
  if (range <= 0) return;
  const float track = scrollBar_->Size().y;
  // The handle takes the visible share of the track: a view of 300 on content of 900 gives a
  // third, but never less than the shortest handle.
  const float length = std::max(track * view / (view + range), kShortestHandle);
  const float above = (track - length) * std::clamp(Offset().y / range, 0.f, 1.f);
  handle.SetAnchors(Vec2(0), Vec2(1));
  handle.SetMargins({0, above, 0, track - length - above});
}

}  // namespace twinpath

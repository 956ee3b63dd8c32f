/*
 * Turns the host's reports of pointers, wheel and keys into calls on component handlers. The
 * public entry points only append closures to `queue_`; `Dispatch` runs them in order and leaves
 * the rest for the next frame once a touch was released or the back key went down. A press finds
 * its node by a hit test from the root. `touches_` then remembers, for each pointer id, which
 * components took the press and the drag, so that later moves and the release go to them even when
 * the pointer has left their node.
 */
#include "engine/input/Input.h"

#include <optional>

#include "engine/scene/NodeContext.h"

namespace twinpath {
namespace {

/// How far a pointer may wander, in canvas units, and still be a tap.
constexpr float kDragThreshold = 12;

// A hit that is not interactable still ends the search, so it shields what lies beneath it;
// `NodeAt` then turns it into null.
struct Hit {
  Node* node;
  bool interactable;
};

// Searches depth first from the last child to the first, so children win over their parent and
// later siblings over earlier ones.
std::optional<Hit> HitTest(Node& node, const NodeContext& parent, Vec2 position) {
  if (!node.IsActive() || node.IsDoomed()) return std::nullopt;
  const NodeContext context = parent.Enter(node);
  // Any of these rules out the whole subtree. A flat transform also has no inverse, which is
  // needed below.
  if (!context.blocksRaycasts || !context.clip.Contains(position) || context.toWorld.IsFlat())
    return std::nullopt;
  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    if (const auto hit = HitTest(node.Child(i), context, position)) return hit;
  }
  const Vec2 local = context.toWorld.Inverse() * position;
  for (const auto& component : node.Components()) {
    if (component->IsEnabled() && component->Catches(local, context.rect))
      return Hit{&node, context.interactable};
  }
  return std::nullopt;
}

template <class Handler>
Component* NearestHandler(Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (component->IsLive() && dynamic_cast<Handler*>(component.get())) return component.get();
    }
  }
  return nullptr;
}

// Does nothing when the target is gone or is not a `Handler`, so callers need not check for
// either.
template <class Handler>
void Tell(const Ref<Component>& target, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event) {
  if (auto* handler = dynamic_cast<Handler*>(target.Get())) (handler->*method)(event);
}

}  // namespace

void Input::PointerDown(int id, Vec2 position) {
  queue_.push_back([=, this] { Down(id, position); });
}

void Input::PointerMove(int id, Vec2 position) {
  queue_.push_back([=, this] { Move(id, position); });
}

void Input::PointerUp(int id, Vec2 position) {
  queue_.push_back([=, this] { Up(id, position); });
}

void Input::Wheel(Vec2 position, float notches) {
  queue_.push_back([=, this] {
    auto* handler = dynamic_cast<WheelHandler*>(NearestHandler<WheelHandler>(NodeAt(position)));
    if (handler) handler->OnWheel(notches);
  });
}

void Input::PressBack() {
  queue_.push_back([this] {
    frameIsFull_ = true;
    // With a capture in place `BackPressed` stays false, so the game does not react to the same
    // key press.
    backPressed_ = !backCapture_;
    backCapture_();
  });
}

void Input::PressKey(Key key) {
  ToKeyboard([key](KeyboardHandler& handler) { handler.OnKey(key); });
}

void Input::TypeText(std::string text) {
  ToKeyboard([text](KeyboardHandler& handler) { handler.OnText(text); });
}

void Input::Compose(std::string text) {
  ToKeyboard([text](KeyboardHandler& handler) { handler.OnComposition(text); });
}

void Input::ToKeyboard(std::function<void(KeyboardHandler&)> event) {
  queue_.push_back([this, event] {
    // The focus is looked up on delivery, so a press queued before the text can still take the
    // keyboard away.
    if (auto* handler = dynamic_cast<KeyboardHandler*>(focus_.Get())) event(*handler);
  });
}

// A release or the back key is the last event of its frame, so that whatever it opens has started before the
// next one arrives, however many a slow frame has let pile up.
void Input::Dispatch() {
  backPressed_ = frameIsFull_ = false;
  // Counts by index and moves each event out before running it, since a handler may append to
  // `queue_` and so move its elements.
  size_t delivered = 0;
  while (delivered < queue_.size() && !frameIsFull_) std::function(std::move(queue_[delivered++]))();
  // With down, up, down queued for one finger, the first two are erased here and the second down
  // waits for the next frame.
  queue_.erase(queue_.begin(), queue_.begin() + delivered);
}

void Input::CancelPointers() {
  // The map is emptied before any handler runs, so a handler that cancels again finds nothing left
  // to cancel.
  for (const auto& [id, touch] : std::exchange(touches_, {})) Cancel(touch);
}

void Input::SetFocus(Component* component) {
  if (focus_ == component) return;
  // The focus changes before the old holder hears of it, so a call to `SetFocus` from
  // `OnFocusLost` is not overwritten.
  auto* previous = dynamic_cast<KeyboardHandler*>(std::exchange(focus_, component).Get());
  if (previous) previous->OnFocusLost();
}

Node* Input::NodeAt(Vec2 position) const {
  const std::optional<Hit> hit = HitTest(root_, NodeContext::Above(root_), position);
  return hit && hit->interactable ? hit->node : nullptr;
}

Component* Input::PressTargetAt(Vec2 position) const {
  return NearestHandler<PressHandler>(NodeAt(position));
}

void Input::Down(int id, Vec2 position) {
  // A second press with the same id means that the release never came; the old touch ends as
  // cancelled.
  if (const auto stale = touches_.extract(id)) Cancel(stale.mapped());
  Node* node = NodeAt(position);
  const Touch touch{
      {id, position, position}, NearestHandler<PressHandler>(node), NearestHandler<DragHandler>(node)};
  // Stored before the handlers run, so that they can cancel it; they are told from the local copy,
  // which stays valid.
  touches_[id] = touch;
  if (touch.pressed != focus_) SetFocus(nullptr);
  Tell(touch.pressed, &PressHandler::OnPointerDown, touch.event);
  Tell(touch.grabbed, &DragHandler::OnGrab, touch.event);
}

void Input::Move(int id, Vec2 position) {
  const auto found = touches_.find(id);
  // A pointer that is not pressed, such as a hovering mouse, has no touch and is ignored.
  if (found == touches_.end() || found->second.event.position == position) return;
  Touch& touch = found->second;
  touch.event.delta = position - touch.event.position;
  touch.event.position = position;

  const Touch now = touch;  // a handler may cancel the pointers
  if (!now.dragging) {
    // Pressed at (100, 100), a pointer at (108, 106) is 10 units away and still a tap; at (110,
    // 110) it is about 14 away and drags.
    if (!now.grabbed || glm::distance(position, now.event.pressPosition) < kDragThreshold) return;
    touch.dragging = true;
    // A press on the dragged node itself is kept and gets its `OnPointerUp` later, though no
    // click. One on another node is cancelled, and cleared first so that it hears nothing more.
    if (now.pressed && &now.pressed->GetNode() != &now.grabbed->GetNode()) {
      touch.pressed = nullptr;
      Tell(now.pressed, &PressHandler::OnCancel, now.event);
    }
    Tell(now.grabbed, &DragHandler::OnBeginDrag, now.event);
  }
  Tell(now.grabbed, &DragHandler::OnDrag, now.event);
}

void Input::Up(int id, Vec2 position) {
  // Brings the touch to its final position first; this last step may still start a drag and so
  // rule out a click.
  Move(id, position);
  const auto ended = touches_.extract(id);
  if (!ended) return;
  frameIsFull_ = true;
  const Touch& touch = ended.mapped();
  // Decided before `OnPointerUp`, which may change what lies under the pointer.
  const bool isClick = !touch.dragging && touch.pressed == PressTargetAt(position);
  Tell(touch.pressed, &PressHandler::OnPointerUp, touch.event);
  if (isClick) Tell(touch.pressed, &PressHandler::OnPointerClick, touch.event);
  if (touch.dragging) Tell(touch.grabbed, &DragHandler::OnEndDrag, touch.event);
}

void Input::Cancel(const Touch& touch) {
  Tell(touch.pressed, &PressHandler::OnCancel, touch.event);
  if (touch.dragging) Tell(touch.grabbed, &DragHandler::OnEndDrag, touch.event);
}

}  // namespace twinpath

#pragma once

#include <string_view>

#include "engine/core/Math.h"

/// A component takes input by also deriving from one of these. An event goes to the nearest such component on
/// or above the node that was hit.
namespace twinpath {

/// Positions are world points.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position{};
  Vec2 pressPosition{};
  /// The way since the last event of this pointer.
  Vec2 delta{};
};

class PressHandler {
 public:
  /// False for a control that is switched off. Events reach it all the same; this is for those who ask.
  virtual bool TakesPresses() const { return true; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After `OnPointerUp`, when the pointer went up where it went down.
  virtual void OnPointerClick(const PointerEvent&) {}
  /// In place of `OnPointerUp`: a drag above took the pointer over, or the game lost it.
  virtual void OnCancel(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  /// A pointer went down here, and may or may not start to drag.
  virtual void OnGrab(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  /// Also when the game loses the pointer.
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  /// In notches; up is positive.
  virtual void OnWheel(float notches) = 0;

 protected:
  ~WheelHandler() = default;
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Paste };

/// Gets the keyboard while it has the focus; see `Input::SetFocus`.
class KeyboardHandler {
 public:
  virtual void OnText(std::string_view text) = 0;
  /// What an input method is still composing; it replaces the last such text.
  virtual void OnComposition(std::string_view text) = 0;
  virtual void OnKey(Key key) = 0;
  virtual void OnFocusLost() = 0;

 protected:
  ~KeyboardHandler() = default;
};

}  // namespace twinpath

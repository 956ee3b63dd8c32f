#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Fields.h"

namespace twinpath {

/// Reports taps on its rectangle, with no look or sound of its own.
class Button : public Component, public PressHandler {
 public:
  /// When false, touches pass through to what lies behind.
  bool interactable = true;
  Signal<> onClick;

  void Bind(Fields& fields) override { fields.Optional("interactable", interactable); }

  bool Catches(Vec2 point, const Rect& nodeRect) const override {
    return interactable && nodeRect.Contains(point);
  }

  void OnPointerClick(const PointerEvent&) override {
    if (interactable) Click();
  }

 protected:
  virtual void Click() { onClick(); }
};

}  // namespace twinpath

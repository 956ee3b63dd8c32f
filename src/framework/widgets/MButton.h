#pragma once

#include <any>
#include <string>

#include "engine/input/Collider.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace twinpath {

/// The game's button: it clicks audibly, shows the press, and tells the tutorial that a button was touched.
class MButton : public Component, public PressHandler {
 public:
  /// `Image` swaps the sprite with `interactable`; the others punch the button when it is clicked.
  enum class Transition { None, Image, Press1, Press2, Press3 };
  /// A handler gets the button, and may leave that parameter out: `onClick.Add(this, &Dialog::ClickClose)`.
  using VoidDelegate = Signal<MButton&>;

  VoidDelegate onClick, onDown, onUp;
  /// A tap on the button while it is not interactable.
  VoidDelegate onUnClick;
  /// Free for handlers to tell buttons apart.
  int nTag = 0;
  std::any param;
  bool bPlaySound = true;
  std::string sSoundName = "button";

  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool interactable);
  bool TouchAni() const { return m_touchAni; }
  Transition GetTransition() const { return m_Transition; }

  /// Acts as if tapped, if the button is interactable and has a handler.
  void ClickSelf();
  /// The same for a button that is not interactable.
  void UnClickSelf();

  Graphic* GetGraphic() const { return GetNode().Find<Graphic>(); }
  void SetGraphicColor(float r, float g, float b, float a, float seconds);
  /// Puts back the place, scale and angle that the button started with.
  void ResetData();

  void Bind(Fields& fields) override;
  bool TakesPresses() const override { return m_interactable; }
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnCancel(const PointerEvent& event) override { OnPointerUp(event); }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void Click(const VoidDelegate& event);
  void ClickEff_();
  void RefreshLook();
  void BlendScaleBy(float amount);

  bool m_penetrate = false;
  bool m_interactable = true;
  bool m_touchAni = false;
  float m_TADelay = 0.2f;
  float m_TAScale = 0.1f;
  Transition m_Transition = Transition::None;
  const Sprite* spNormal = nullptr;
  const Sprite* spDisabled = nullptr;

  std::optional<Vec2> defaultPos_;
  Vec2 defaultScale_{1};
  float defaultEuler_ = 0;
  bool pressScaled_ = false;
};

/// In `Bind`: lets the layout name, under `name`, the buttons whose click runs `handler`.
template <class Owner, class Handler>
void BindClick(Fields& fields, std::string_view name, Owner* owner, Handler handler) {
  fields.Connect<MButton>(name, [=](MButton& button) { button.onClick.Add(owner, handler); });
}

}  // namespace twinpath

/*
 * Turns pointer events into the button's signals, with sound, tutorial event and animation around
 * a click. A tap goes through `ClickSelf` or `UnClickSelf` to `Click`, which does its work only
 * for a signal with listeners. The rest state is gathered in `OnCreate` and `OnStart`, and
 * `ResetData` returns to it before each click animation.
 */
#include "framework/widgets/MButton.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/events/Events.h"

namespace twinpath {

void MButton::Bind(Fields& fields) {
  fields.Optional("m_penetrate", m_penetrate);
  fields.Optional("m_interactable", m_interactable);
  fields.Optional("m_touchAni", m_touchAni);
  fields.Optional("m_TADelay", m_TADelay);
  fields.Optional("m_TAScale", m_TAScale);
  fields.Optional("m_Transition", m_Transition);
  fields.Optional("bPlaySound", bPlaySound);
  fields.Optional("sSoundName", sSoundName);
  fields.Optional("nTag", nTag);
  fields.Optional("spNormal", spNormal);
  fields.Optional("spDisabled", spDisabled);
}

// The scale is taken here and the place a little later: screens place a button after they have made it, but
// pop it in from nothing after they have shown it.
void MButton::OnCreate() {
  defaultScale_ = GetNode().Scale();
  // Carries a disabled state from the layout over to the hit testing and the sprite; an enabled
  // button keeps both as laid out.
  if (!m_interactable) SetInteractable(false);
}

void MButton::OnStart() {
  defaultPos_ = GetNode().LocalPosition();
  defaultEuler_ = GetNode().WorldRotation();
}

// Switches just one thing for hit testing: the collider if there is one, and the graphic only
// without it.
void MButton::SetInteractable(bool interactable) {
  m_interactable = interactable;
  if (Collider* collider = GetNode().Find<Collider>()) {
    collider->SetEnabled(interactable);
  } else if (Graphic* graphic = GetGraphic()) {
    graphic->raycastTarget = interactable;
  }
  RefreshLook();
}

void MButton::RefreshLook() {
  if (m_Transition != Transition::Image || !spNormal || !spDisabled) return;
  const Sprite* look = m_interactable ? spNormal : spDisabled;
  if (Image* image = GetNode().Find<Image>()) {
    image->SetSprite(look);
  } else if (RawImage* raw = GetNode().Find<RawImage>()) {
    raw->SetTexture(look);
  }
}

void MButton::ClickSelf() {
  if (m_interactable) Click(onClick);
}

void MButton::UnClickSelf() {
  if (!m_interactable) Click(onUnClick);
}

void MButton::Click(const VoidDelegate& event) {
  // Without a listener the click has no effect at all: no tutorial event, no sound and no
  // animation.
  if (!event.HasListeners()) return;
  DispatcherMgr::Emit(Events::kTutorialsTouchButton);
  if (bPlaySound) AudioMgr::I().PlaySound(sSoundName);
  ClickEff_();
  event(*this);
}

void MButton::ClickEff_() {
  if (m_Transition == Transition::None) return;
  Node& node = GetNode();
  // The old tweens go first and the rest state comes back before a new punch starts. Otherwise a
  // click in the middle of a punch would begin the next one from a distorted scale or place.
  Tweens::KillOf(node);
  ResetData();
  if (m_Transition == Transition::Press1) Tweens::PunchScale(node, {-0.2f, -0.2f}, 0.4f, 12, 0.5f);
  if (m_Transition == Transition::Press2) Tweens::PunchScale(node, {-0.2f, 0}, 0.4f, 12, 0.5f);
  if (m_Transition == Transition::Press3) Tweens::PunchPosition(node, {0, 20}, 0.2f, 4, 0.5f);
}

void MButton::ResetData() {
  GetNode().SetScale(defaultScale_);
  // Empty until `OnStart` has run. Before that only the scale is known, and `defaultEuler_` holds
  // no measured angle yet.
  if (!defaultPos_) return;
  GetNode().SetLocalPosition(*defaultPos_);
  GetNode().SetWorldRotation(defaultEuler_);
}

void MButton::SetGraphicColor(float r, float g, float b, float a, float seconds) {
  Graphic* graphic = GetGraphic();
  if (!graphic) return;
  // Zero seconds sets the colour directly, without a tween.
  if (seconds == 0) return graphic->SetColor({r, g, b, a});
  Tweens::ColorTo(*graphic, {r, g, b, a}, seconds);
}

void MButton::OnPointerClick(const PointerEvent&) {
  ClickSelf();
  UnClickSelf();
}

void MButton::OnPointerDown(const PointerEvent& event) {
  // `pressScaled_` lets a second finger add nothing while the first is down. A disabled button
  // reacts too if it has `onUnClick` listeners, though it sends no `onDown`.
  if (m_touchAni && !pressScaled_ && (m_interactable || onUnClick.HasListeners())) {
    pressScaled_ = true;
    BlendScaleBy(m_TAScale);
  }
  if (m_interactable) onDown(*this);
  if (!m_penetrate) return;
  // The search begins at the parent, so that the button does not pass the press to itself.
  if (auto* above = GetNode().Parent()->FindUpwards<PressHandler>()) above->OnPointerDown(event);
}

void MButton::OnPointerUp(const PointerEvent&) {
  // Takes back just what the press added, even if the button was disabled in between. The flag
  // makes sure that a release without a scaled press subtracts nothing.
  if (std::exchange(pressScaled_, false)) BlendScaleBy(-m_TAScale);
  if (m_interactable) onUp(*this);
}

void MButton::BlendScaleBy(float amount) { Tweens::BlendScaleBy(GetNode(), Vec2(amount), m_TADelay); }

}  // namespace twinpath

/*
 * Runs the opening and closing of a dialog: the mask fades while the panel, if there is one, moves
 * in or out. OnCreate sets up the mask and records the panel's resting place in vecOrign, which
 * both movements use, so it has to come before Open and Close. Close sets closing_ for good, and
 * from then on further calls to Open or Close do nothing and BackPressed is false.
 */
#include "framework/dialogs/DialogBase.h"

#include "engine/Application.h"
#include "engine/input/Input.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/tweens/TweenMgr.h"

namespace twinpath {
namespace {

constexpr float kMaskFadeSeconds = 0.3f;

}  // namespace

void DialogBase::Bind(Fields& fields) {
  fields.Optional("tfRoot", tfRoot);
  fields.Optional("fMaskAlpha", fMaskAlpha);
}

void DialogBase::CreateMaskLayer() {
  RawImage* mask = GetNode().Find<RawImage>();
  if (!mask) {
    mask = &GetNode().Add<RawImage>();
    mask->SetColor(kBlack);
    mask->raycastTarget = true;
  }
  SetMaskLayer(mask);
}

void DialogBase::SetMaskLayer(RawImage* image) {
  imgMask = image;
  if (imgMask) imgMask->SetAlpha(fMaskAlpha);
  if (tfRoot) vecOrign = tfRoot->LocalPosition();
}

void DialogBase::ShowMask() {
  if (imgMask) imgMask->SetAlpha(0);
  FadeMask(fMaskAlpha);
}

void DialogBase::HideMask() { FadeMask(0); }

void DialogBase::FadeMask(float alpha) {
  if (!imgMask) return;
  // One fade at a time may drive the alpha; a Close soon after Open would otherwise leave two
  // tweens pulling towards fMaskAlpha and 0.
  Tweens::KillOf(*imgMask);
  Tweens::FadeTo(*imgMask, alpha, kMaskFadeSeconds);
}

void DialogBase::Open(Callback<> callback) {
  if (closing_) return;
  ShowMask();
  if (!tfRoot) return callback();
  motion_.Kill(true);
  motion_ = TweenMgr::DialogIn(*tfRoot, vecOrign).OnComplete(callback);
}

void DialogBase::Close(Callback<> callback) {
  if (std::exchange(closing_, true)) return;
  HideMask();
  const auto finish = [this, callback] {
    SceneMgr::RemoveDialog(GetNode());
    GetNode().Destroy();
    callback();
  };
  if (!tfRoot) return finish();
  motion_.Kill();  // the end of a drop-in would make the buttons live again
  motion_ = TweenMgr::DialogOut(*tfRoot, vecOrign).OnComplete(this, finish);
}

bool DialogBase::BackPressed() const { return !closing_ && App().GetInput().BackPressed(); }

}  // namespace twinpath

/*
 * Runs a waiting overlay from a single timed sequence, which every new showing and the final
 * destruction cancel first, so that an old timer cannot act on a newer state.
 */
#include "framework/dialogs/WaitingDialog.h"

#include "engine/tween/Tweens.h"

namespace twinpath {
namespace {

constexpr float kSecondsATurn = 3;

}  // namespace

void WaitingDialog::OnCreate() {
  DialogBase::OnCreate();
  Tweens::RotateTo(*tfRoot, -360, kSecondsATurn).SetEase(Ease::Linear).SetLoops(Tween::kForever);
}

void WaitingDialog::Show(float destroyTime, float showTime, Callback<> callback, bool destroy) {
  Tweens::KillOf(*imgMask);
  imgMask->SetAlpha(0);
  tfRoot->SetActive(false);
  GetNode().SetActive(true);

  schedule_.Kill();
  const Sequence steps(this);
  schedule_ = steps.SetId("WaitingDialogAni");
  if (showTime >= 0) {
    steps.AppendInterval(showTime).AppendCallback(this, [this] {
      tfRoot->SetActive(true);
      ShowMask();
    });
  }
  // The intervals add up: a showTime of 1 and a destroyTime of 5 end at 6. Without a positive
  // destroyTime this schedule never closes the overlay.
  if (destroyTime > 0) {
    steps.AppendInterval(destroyTime).OnComplete(this, [this, callback, destroy] {
      destroy ? GetNode().Destroy() : GetNode().SetActive(false);
      callback();
    });
  }
}

void WaitingDialog::Destroy_() {
  schedule_.Kill();
  GetNode().Destroy();
}

}  // namespace twinpath

#pragma once

#include "engine/tween/Tweens.h"
#include "framework/dialogs/DialogBase.h"

namespace twinpath::GameWoodBlock {

/// A dialog that can first leave the player a moment to see that nothing fits.
class DelayedDialog : public DialogBase {
 protected:
  /// Stays unseen for a second, in which it already keeps touches from the board, and then opens.
  void OpenAfterDelay(Callback<> opened = {}) {
    constexpr float kDelaySeconds = 1;
    imgMask->SetAlpha(0);
    tfRoot->SetActive(false);
    const auto open = [this, opened] {
      tfRoot->SetActive(true);
      Open(opened);
    };
    Tweens::Delay(kDelaySeconds, {this, open});
  }
};

}  // namespace twinpath::GameWoodBlock

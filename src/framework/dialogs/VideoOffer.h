#pragma once

#include <vector>

#include "framework/registry/Global.h"
#include "framework/widgets/MButton.h"

namespace twinpath {

/// Shows a rewarded video while `buttons` are off, and runs `onEarned` if it was watched to the end.
/// Otherwise the buttons come back on, and the player is told if there was no video to show.
inline void OfferVideo(REWARD_PLACE place, std::vector<Ref<MButton>> buttons, Callback<> onEarned) {
  for (const Ref<MButton>& button : buttons) button->SetInteractable(false);
  const auto onResult = [buttons, onEarned](const std::string& result) {
    if (result == kAdSucceeded) return onEarned();
    for (const Ref<MButton>& button : buttons) button->SetInteractable(true);
    if (result == kAdFailed) Global::CreateTipDialog("Language68");
  };
  Global::ShowRewardedVideo({onEarned.Owner(), onResult}, place);
}

}  // namespace twinpath

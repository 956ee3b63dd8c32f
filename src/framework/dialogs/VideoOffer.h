#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "framework/widgets/MButton.h"
#include "playerdata/ads/AdPlaces.h"

namespace twinpath {

/// What else an offer does when its video earns nothing.
struct VideoMissed {
  /// There was no video to show.
  Callback<> onUnavailable{};
  /// The player has the dialog back: at once, or after closing the message that there was no video.
  Callback<> onReturn{};
};

/// Shows a rewarded video while `buttons` are off, and runs `onEarned` if it was watched to the end.
/// Otherwise the buttons come back on, and the player is told if there was no video to show.
/// One video is paid once, however often the plug-in reports on it. The offer lasts as long as the owner of
/// `onEarned`.
void OfferVideo(REWARD_PLACE place, std::vector<Ref<MButton>> buttons, Callback<> onEarned,
                VideoMissed missed = {});

}  // namespace twinpath

#pragma once

#include <string_view>

#include "engine/tween/Tweens.h"

namespace twinpath::GameScene {

/// The latch that holds the board still until the props of a removed pair have done their work.
inline constexpr std::string_view kAnchorMove = "AnchorMove";

inline constexpr std::string_view kBoardStepId = "BoardStep";

/// Runs the next step of a move after `seconds`, unless the board is dealt anew before then.
inline void ScheduleBoardStep(float seconds, Callback<> step) {
  Tweens::Delay(seconds, std::move(step)).SetId(kBoardStepId);
}

inline void CancelBoardSteps() { Tweens::Kill(kBoardStepId); }

}  // namespace twinpath::GameScene

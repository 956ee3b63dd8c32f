#pragma once

namespace twinpath {

/// The play state of the link game and of the mini-games. Taps count only in `Playing`.
enum class GameStatus { None, Playing, Waiting, Anchor, Check, Pause, Win, Lost };

}  // namespace twinpath

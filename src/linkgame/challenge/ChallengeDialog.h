#pragma once

#include "framework/dialogs/NoticeDialog.h"

namespace twinpath::Challenge {

/// Tells the player that the challenge mode is unlocked.
class ChallengeDialog : public NoticeDialog {};

}  // namespace twinpath::Challenge

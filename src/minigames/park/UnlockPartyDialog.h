#pragma once

#include "framework/dialogs/NoticeDialog.h"

namespace twinpath {

/// Announces that the amusement park has opened.
class UnlockPartyDialog : public NoticeDialog {};

}  // namespace twinpath

#pragma once

#include "engine/Application.h"
#include "engine/input/Input.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/widgets/MButton.h"

namespace twinpath {

/// Whether the back key went down in this frame, and a tap could have reached the screen's `closeBtn` too.
inline bool BackKeyReaches(const MButton& closeBtn) {
  return App().GetInput().BackPressed() && closeBtn.Interactable() && !SceneMgr::IsSwitching() &&
         SceneMgr::showingDialogs().empty() && !SceneMgr::pWaiting();
}

}  // namespace twinpath

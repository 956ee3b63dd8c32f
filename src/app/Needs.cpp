#include "framework/Needs.h"

#include "framework/storage/StorageMgr.h"

namespace twinpath::Needs {

bool IsSaveLocal() { return true; }
bool UserWantsMusic() { return StorageMgr::GetBool("IsMusicOn", true); }
bool UserWantsSound() { return StorageMgr::GetBool("IsSoundOn", true); }

}  // namespace twinpath::Needs

#pragma once

#include "playerdata/GameSettings.h"

/// The four switches that tell one build of the game from another.
namespace twinpath::GGameConfig {

/// The version file is fetched and compared at the start.
inline bool needCheckUpdate() { return Settings().needCheckUpdate; }
/// The identity check and the play-time limits run.
inline bool needIdentityVerify() { return Settings().needIdentityVerify; }
/// Identities are verified with the identity service.
inline bool isIdentityNetVerify() { return Settings().isIdentityNetVerify; }
/// The channel's plug-in is used.
inline bool useChannelSdk() { return Settings().useChannelSdk; }

}  // namespace twinpath::GGameConfig

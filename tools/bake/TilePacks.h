#pragma once

#include "bake/Sprites.h"

namespace twinpath::bake {

inline constexpr int kPicturesPerPack = 30;

/// Adds the sprites "ImgPack/Img<pack>/<picture>" of all the packs in `folder`.
void AddTilePacks(Sprites& sprites, const fs::path& folder);

}  // namespace twinpath::bake

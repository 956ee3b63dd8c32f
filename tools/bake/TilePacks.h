#pragma once

#include <fmt/core.h>

#include <string>

#include "bake/Sprites.h"

namespace twinpath::bake {

inline constexpr int kPicturesPerPack = 30;

/// The name of a tile picture's sprite; pictures count from 1.
inline std::string TileSprite(int pack, int picture) {
  return fmt::format("ImgPack/Img{}/{}", pack, picture);
}

/// Adds the sprites of all the packs in `folder`. Refuses an image set of the level tables beside it that
/// deals two drawn packs of one family, which would show a form twice.
void AddTilePacks(Sprites& sprites, const fs::path& folder);

}  // namespace twinpath::bake

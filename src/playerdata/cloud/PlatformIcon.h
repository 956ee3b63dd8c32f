#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "framework/registry/Global.h"

namespace twinpath {

/// Has `icon` show the provider of the last sign-in, or hides it when there was none. `sprites` are in the
/// order of `Global::GetPlatformID`.
inline void ShowPlatformIcon(Node& icon, const std::vector<const Sprite*>& sprites) {
  const int platform = Global::GetPlatformID();
  icon.SetActive(platform >= 0);
  if (platform >= 0) icon.Get<Image>().SetSprite(sprites.at(platform));
}

}  // namespace twinpath

/*
 * Draws the random image packs that a mini-game takes its pictures from.
 */
#include "minigames/common/MiniGameData.h"

#include <numeric>
#include <vector>

#include "framework/extend/ListExtend.h"
#include "linkgame/rules/Kind.h"

namespace twinpath {

AtlasData DrawImagePacks(int packs) {
  constexpr int kLastPack = 46;
  std::vector<int> undrawn(kLastPack);
  std::iota(undrawn.begin(), undrawn.end(), 1);

  AtlasData atlas;
  for (int i = 0; i < packs; ++i) {
    // Drawing takes the pack out of `undrawn`, so none comes twice and `packs` may be 46 at most.
    atlas.packid.push_back(ListExtend::PopRFast(undrawn));
    atlas.count.push_back(GameScene::kPicturesPerPack);
  }
  return atlas;
}

}  // namespace twinpath

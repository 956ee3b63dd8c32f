/*
 * Turns an image set's packs into the tile kinds to deal, and a kind back into its sprite.
 * PackPath names a pack for both loading and dropping, so the two refer to the same atlas.
 */
#include "linkgame/levels/AtlasData.h"

#include <fmt/core.h>

#include "framework/loading/LoadMgr.h"
#include "linkgame/levels/GameChance.h"
#include "linkgame/rules/Deal.h"
#include "linkgame/rules/Kind.h"

namespace twinpath {

std::vector<int> AtlasData::GetIndexs() const { return GameScene::DrawSetKinds(packid, count, GameChance); }

std::vector<int> AtlasData::GetFixedIndexs() const { return GameScene::AllSetKinds(packid); }

void AtlasData::DeleteAtlas() const {
  for (const int pack : packid) LoadMgr::DeleteAtlas(PackPath(pack));
}

std::string PackPath(int pack) { return fmt::format("ImgPack/Img{}", pack); }

const Sprite* LoadKindSprite(int kind) {
  // Pictures count from 0 but sprite names from 1, so picture 0 is the sprite "1".
  return LoadMgr::LoadAtlasSprite(PackPath(GameScene::PackOfKind(kind)),
                                  std::to_string(GameScene::PictureOfKind(kind) + 1));
}

}  // namespace twinpath

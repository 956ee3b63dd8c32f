#pragma once

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "linkgame/levels/AtlasData.h"

namespace twinpath {

/// A mini-game's piece, which shows one picture of the tile packs.
class TileItem : public Component {
 public:
  int nKind = 0;
  Ref<Image> image;

  /// Appears at full size with the picture of its kind.
  void Show() {
    image->SetSprite(LoadKindSprite(nKind));
    GetNode().SetScale(1);
    GetNode().SetActive(true);
  }

  void Bind(Fields& fields) override { fields.Required("image", image); }
};

}  // namespace twinpath

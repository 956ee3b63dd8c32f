#pragma once

#include "engine/core/Object.h"
#include "engine/core/RunScoped.h"
#include "linkgame/levels/AtlasData.h"
#include "minigames/common/MiniGameScene.h"

namespace twinpath {

/// An image set of that many different packs, drawn from all that the mini-games use, with every picture.
AtlasData DrawImagePacks(int packs);

/// What the pieces of one mini-game share. `Self` is the game's data manager, which derives from this.
template <class Self, class BoardType>
class MiniGameData : public Object {
 public:
  using Board = BoardType;

  static Self& I() { return RunScoped<Self>(); }

  /// The running game's root and board; empty on other screens.
  Ref<MiniGameScene> pMain;
  Ref<Board> pSlotCtrl;
  AtlasData atlas;

  /// Makes everything ready for a new game, `atlas` included.
  virtual void SetUp() = 0;

  /// The game's screen is going.
  virtual void Destroy() {
    pMain = nullptr;
    pSlotCtrl = nullptr;
    atlas.DeleteAtlas();
  }
};

}  // namespace twinpath

/*
 * Finds a pair by walking the board and keeping the first tile of each kind until a second one
 * turns up, then taps both. PlayToEnd repeats this until a pair no longer counts because the game
 * has ended.
 */
#include "drive/FindPairsBot.h"

#include <map>

#include "drive/Navigation.h"
#include "framework/widgets/MButton.h"
#include "minigames/findsame/DataMgr.h"

namespace twinpath::FindPairsBot {

using GameFindSame::DataMgr;

namespace {

void TapTile(Driver& game, const GridItem& tile) {
  const Vec2 point = game.PointOf(tile.GetNode());
  RequireReach(game, point, tile.GetNode().Get<MButton>());
  game.Tap(point);
}

}  // namespace

bool TapPair(Driver& game, float lookSeconds) {
  const MiniGameScene& scene = *DataMgr::I().pMain;
  AwaitTurn(game, [&] { return scene.IsPlaying() || scene.HasEnded(); });
  game.Wait(lookSeconds);
  // Time runs on during the look, so the game may have ended since the turn began.
  if (scene.HasEnded()) return false;

  std::map<int, Ref<GridItem>> seen;
  for (const Ref<GridItem>& tile : DataMgr::I().pSlotCtrl->ltSlots) {
    if (tile->IsEmpty()) continue;
    // emplace leaves an existing entry alone, so `twin` is the earlier tile: kinds 2, 7, 7 tap the
    // second tile and then the third.
    const auto [twin, isFirst] = seen.emplace(tile->nKind, tile);
    if (isFirst) continue;
    TapTile(game, *twin->second);
    TapTile(game, *tile);
    // A tile still there in a running game means that the taps failed. If the game ended
    // meanwhile, the pair is just not counted.
    if (!tile->IsEmpty() && !scene.HasEnded()) throw DriveError("the game did not take the pair");
    return tile->IsEmpty();
  }
  throw DriveError("the board has no pair");
}

int PlayToEnd(Driver& game, float lookSeconds) {
  int pairs = 0;
  while (TapPair(game, lookSeconds)) ++pairs;
  return pairs;
}

}  // namespace twinpath::FindPairsBot

#include "drive/FindPairsBot.h"

#include <map>

#include "minigames/findsame/DataMgr.h"

namespace twinpath::FindPairsBot {

using GameFindSame::DataMgr;

bool TapPair(Driver& game, float lookSeconds) {
  const MiniGameScene& scene = *DataMgr::I().pMain;
  if (!game.WaitUntil([&] { return scene.IsPlaying() || scene.HasEnded(); }))
    throw DriveError("the game is stuck");
  game.Wait(lookSeconds);
  if (scene.HasEnded()) return false;

  std::map<int, Ref<GridItem>> seen;
  for (const Ref<GridItem>& tile : DataMgr::I().pSlotCtrl->ltSlots) {
    if (tile->IsEmpty()) continue;
    const auto [twin, isFirst] = seen.emplace(tile->nKind, tile);
    if (isFirst) continue;
    game.Tap(game.PointOf(twin->second->GetNode()));
    game.Tap(game.PointOf(tile->GetNode()));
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

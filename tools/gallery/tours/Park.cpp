/*
 * Visits the park and plays two of its games with bots. The first game is paused at its quit
 * dialog, resumed and played out for its reward, which leads back to the park. The second is
 * pictured partway, and the unlock dialog is then opened directly over it.
 */
#include "drive/Park.h"

#include "drive/FindPairsBot.h"
#include "drive/Navigation.h"
#include "drive/SlideThreeBot.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/registry/Global.h"
#include "gallery/Tour.h"
#include "minigames/findsame/DataMgr.h"
#include "minigames/park/AmusementParkMgr.h"
#include "minigames/park/UnlockPartyDialog.h"

namespace twinpath {

TOUR(Park) {
  Driver& game = tour.Game();
  game.Set("Prop_Money", 1250);
  game.Set("achievement_parks.maxWoodScore", 860);
  StartAtPark(game);
  tour.Picture("AmusementParkScene");

  EnterMiniGame(game, AmusementParkType::Klotski);
  for (int group = 0; group < 3; ++group) SlideThreeBot::MakeGroup(game);
  tour.Picture("GameKlotskiScene", 12);
  game.Back();
  tour.Picture("QuitGameDialog-Park");
  // Declining to quit keeps the game alive, and the dialog has to be gone before the bot can go
  // on.
  game.Tap("No");
  AwaitClosed(game, "QuitGameDialog");
  SlideThreeBot::PlayToEnd(game);
  tour.Picture("ParkGameRewardDialog", 1.2f);

  // Changed while the park is off the screen, so it shows these ticket counts when Collect returns
  // to it.
  Global::pParkMgr().SetTicketsCount(AmusementParkType::Zuma, -1);
  Global::pParkMgr().SetTicketsCount(AmusementParkType::WoodBlock, 0);
  game.Tap("Collect");
  AwaitScreen(game, "AmusementParkScene");
  tour.Picture("AmusementParkScene-Late");

  EnterMiniGame(game, AmusementParkType::FindSame);
  // Held by reference, so the loop below sees the count change as pairs are found.
  const GameFindSame::DataMgr& pairs = GameFindSame::DataMgr::I();
  tour.Picture("GameFindSameScene-First");
  while (pairs.cfg.Count() < 42 && FindPairsBot::TapPair(game)) continue;
  game.Wait(1);
  // Index 15 is the sixteenth slot. The wait before it lets the last pair settle, so that this tap
  // opens a tile by itself.
  game.Tap(game.PointOf(pairs.pSlotCtrl->ltSlots.at(15)->GetNode()));
  tour.Picture("GameFindSameScene");

  AddRequired<UnlockPartyDialog>("Prefab/UnlockPartyDialog").Show({});
  tour.Picture("UnlockPartyDialog", 1.2f);
}

}  // namespace twinpath

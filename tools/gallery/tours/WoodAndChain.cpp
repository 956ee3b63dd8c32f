/*
 * Plays the wood block and ball chain games with bots until their boards are worth a picture. Both
 * are entered through the park. The wood block bot plays with care first and carelessly later, to
 * fill the board and reach the end of the game.
 */
#include "drive/BallChainBot.h"
#include "drive/Park.h"
#include "drive/WoodBlockBot.h"
#include "gallery/Tour.h"
#include "minigames/zuma/DataMgr.h"

namespace twinpath {

TOUR(WoodBlock) {
  using Style = WoodBlockBot::Style;
  Driver& game = tour.Game();
  StartAtPark(game);
  EnterMiniGame(game, AmusementParkType::WoodBlock);
  WoodBlockBot bot(game);
  for (int move = 0; move < 21; ++move) bot.Move(Style::Careful);
  tour.Picture("GameWoodBlockScene");
  bot.PlayUntilStuck(Style::Careless);
  tour.Picture("GameWoodBlockScene-Stuck", 0.1f);
  tour.Picture("ReviveWoodBlockDialog", 2.5f);
  // Nothing answers the offer to revive, so the game moves on to its settlement.
  AwaitDialog(game, "SettlementWoodBlockDialog");
  tour.Picture("SettlementWoodBlockDialog");
}

TOUR(BallChain) {
  Driver& game = tour.Game();
  StartAtPark(game);
  EnterMiniGame(game, AmusementParkType::Zuma);
  game.Wait(25);
  BallChainBot bot(game, 2);
  for (int move = 0; move < 8; ++move) bot.Move();
  tour.Picture("GameZumaScene");
  while (!game.WaitUntil([] { return IsTextVisible(" x "); }, 1) && bot.Move()) continue;
  tour.Picture("GameZumaScene-Combo", 0.2f);
}

// A game draws its track, so this starts games until it has seen them all.
TOUR(BallChainTracks) {
  using GameZuma::CfgData;
  Driver& game = tour.Game();
  StartAtPark(game);
  // The header has no step: the number rises only in the picture's name, once the drawn track
  // matches. Tracks are pictured in order, so while track 1 is wanted, a game with track 3 is quit
  // and another started.
  for (int table = 1; table <= CfgData::kTables;) {
    EnterMiniGame(game, AmusementParkType::Zuma);
    if (GameZuma::DataMgr::I().track == CfgData::Load(table).ToTrack()) {
      game.Wait(20);
      tour.Picture("GameZumaScene-Track" + std::to_string(table++));
    }
    game.Back();
    game.Tap("Yes");
    AwaitScreen(game, "AmusementParkScene");
  }
}

}  // namespace twinpath

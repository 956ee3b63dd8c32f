/*
 * Pictures a first start, from the terms through loading to the main screen, and then the home
 * screen of a returning player. In the first tour nothing is saved beforehand, and the start
 * button is tapped again after agreeing.
 */
#include "drive/Navigation.h"
#include "gallery/Tour.h"

namespace twinpath {

TOUR(Startup) {
  Driver& game = tour.Game();
  tour.Picture("StartScene");
  game.Tap("StartBtn");
  tour.Picture("IdentityTipDialog");
  game.Wait(1);
  game.Tap("Terms");
  tour.Picture("IdentityPopTermsDialog");
  game.Tap("Ok");
  game.Tap("Privacy");
  tour.Picture("IdentityPopPrivacyDialog");
  game.Tap("Ok");
  game.Tap("Agree");
  game.Tap("StartBtn");
  AwaitScreen(game, "LoadingScene");
  tour.Picture("LoadingScene", 0.1f);
  AwaitScreen(game, "MainScene");
  tour.Picture("MainScene-New");
  game.Back();
  tour.Picture("QuitGameDialog-Exit");
}

TOUR(Home) {
  Driver& game = tour.Game();
  game.Set("Prop_Money", 1250);
  game.Set("StarChest_Star_Num", 4);
  StartAtMainScreen(game, 14);
  game.Tap("ParkBtn");
  tour.Picture("TipDialog");
  // With 14 levels passed the park button only brings up a tip, so the game is restarted further
  // on.
  game.Restart();
  StartAtMainScreen(game, 26);
  tour.Picture("MainScene");
}

}  // namespace twinpath

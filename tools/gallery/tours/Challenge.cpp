/*
 * Brings up challenge screens from a prepared ChallengeSave and pictures them. A tour sets the
 * stars, and where needed the map and the hell flag, opens the map, then reaches the dialogs by
 * taps and waits. Only the last one plays a level through to its win.
 */
#include "drive/ChallengeSave.h"
#include "drive/Navigation.h"
#include "drive/Playthrough.h"
#include "framework/dialogs/SceneMgr.h"
#include "gallery/Tour.h"
#include "linkgame/challenge/ChallengeDialog.h"

namespace twinpath {

TOUR(ChallengeMap) {
  ChallengeSave{.stars = {3, 2, 3}}.OpenMap(tour.Game());
  tour.Picture("ChallengeScene", 1.2f);
  AddRequired<Challenge::ChallengeDialog>("Prefab/ChallengeDialog").Show({});
  tour.Picture("ChallengeDialog", 1);
}

TOUR(ChallengeChest) {
  Driver& game = tour.Game();
  // Stars for six levels complete a challenge, so the reward dialog is awaited without a tap.
  ChallengeSave{.stars = {3, 2, 3, 1, 3, 2}, .map = 2}.OpenMap(game);
  AwaitDialog(game, "CurrencyRewardDialog");
  tour.Picture("CurrencyRewardDialog-Challenge", 1.2f);
  game.Tap("ReceiveBtn");
  tour.Picture("ChallengeScene-Finished", 2);
  game.Tap("HellBtn");
  tour.Picture("EnterHellChallengeDialog", 1);
}

TOUR(ChallengeHell) {
  ChallengeSave{.stars = {3, 2}, .hell = true, .map = 5}.OpenMap(tour.Game());
  tour.Picture("HellChallengeScene", 3);
  // Two levels have stars, which makes the third the next to play.
  tour.Game().Tap("Levels/Lv3");
  tour.Game().Tap("GotItBtn");
  tour.Picture("HellGameScene");
  tour.Game().Tap("PauseBtn");
  tour.Picture("PauseDialog-NoThemes");
  Playthrough(tour.Game()).UntilWinButtons();
  tour.Picture("WinDialog-Challenge", 2);
}

}  // namespace twinpath

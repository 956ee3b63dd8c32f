#include "drive/Navigation.h"
#include "engine/data/Serial.h"
#include "framework/dialogs/SceneMgr.h"
#include "gallery/Tour.h"
#include "linkgame/challenge/ChallengeDialog.h"
#include "playerdata/records/GEnum.h"

namespace twinpath {
namespace {

namespace Key = GEnum::Challenge;

/// Opens the map of a running challenge, of which that many levels are cleared.
void OpenMap(Driver& game, int map, int cleared, bool hell = false) {
  std::vector<int> stars = {3, 2, 3, 1, 3, 2};
  stars.resize(cleared);
  game.Set(Key::ID, hell ? 9 : 1);
  game.Set(Key::CHESTID, hell ? 6 : 2);
  game.Set(Key::POSID, map);
  game.Set(Key::HELLMODE, hell);
  game.Set(Key::MAXLV, cleared);
  game.Set(Key::STARNUM, ToJson(stars));
  game.Set(Key::TIME, DateTime::Today().AddDays(1).ToString());
  StartAtMainScreen(game, 32);
  game.Tap("ChallengeBtn");
  AwaitScreen(game, hell ? "HellChallengeScene" : "ChallengeScene");
}

}  // namespace

TOUR(ChallengeMap) {
  OpenMap(tour.Game(), 1, 3);
  tour.Picture("ChallengeScene", 1.2f);
  SceneMgr::AddNode<Challenge::ChallengeDialog>("Prefab/ChallengeDialog").Show({});
  tour.Picture("ChallengeDialog", 1);
}

TOUR(ChallengeChest) {
  Driver& game = tour.Game();
  OpenMap(game, 2, 6);
  AwaitDialog(game, "CurrencyRewardDialog");
  tour.Picture("CurrencyRewardDialog-Challenge", 1.2f);
  game.Tap("ReceiveBtn");
  tour.Picture("ChallengeScene-Finished", 2);
  game.Tap("HellBtn");
  tour.Picture("EnterHellChallengeDialog", 1);
}

TOUR(ChallengeHell) {
  OpenMap(tour.Game(), 7, 2, /*hell=*/true);
  tour.Picture("HellChallengeScene", 3);
}

}  // namespace twinpath

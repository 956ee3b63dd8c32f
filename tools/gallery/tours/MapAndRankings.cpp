/*
 * Pictures the star map and the rankings for players at several stages. StartWithMixedResults
 * writes uneven stars and then opens the main screen, and the tours tap on from there. Data handed
 * over through SceneMgr is set before the screen that uses it opens.
 */
#include "drive/Navigation.h"
#include "framework/dialogs/SceneMgr.h"
#include "gallery/Tour.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/GEnum.h"

namespace twinpath {
namespace {

/// A player who has missed a star here and there.
void StartWithMixedResults(Driver& game, int levelsPassed) {
  // For 20 levels passed this visits 4, 7, 10, 13, 16 and 19: levels 4 and 16 get one star, the
  // others two.
  for (int number = 4; number <= levelsPassed; number += 3) {
    game.Set(GEnum::StarMap::LevelStar(number), number % 4 == 0 ? 1 : 2);
  }
  StartAtMainScreen(game, levelsPassed);
}

}  // namespace

TOUR(StarMap) {
  Driver& game = tour.Game();
  StartWithMixedResults(game, 32);
  game.Tap("MapBtn");
  tour.Picture("StarMapScene");
  game.Tap("HoneyHollow");
  tour.Picture("LevelSelectDialog");

  game.Restart();
  StartWithMixedResults(game, 80);
  // Set after the restart and just before the tap, so that the map opens with its move to the next
  // place.
  SceneMgr::SetData("Switch");
  game.Tap("MapBtn");
  tour.Picture("StarMapScene-Opening", 0.5f);
  tour.Picture("StarMapScene-MovingOn", 0.55f);

  for (const auto& [name, levelsPassed] : {std::pair("Sunset", 150), std::pair("Finished", 305)}) {
    game.Restart();
    StartWithMixedResults(game, levelsPassed);
    game.Tap("MapBtn");
    tour.Picture(std::string("StarMapScene-") + name);
  }
}

TOUR(StarMapTutorial) {
  Driver& game = tour.Game();
  SceneMgr::SetData("StarMapTeacher");
  StartWithMixedResults(game, 20);
  tour.Picture("MainScene-StarMapTutorial", 1.5f);
}

TOUR(Rankings) {
  Driver& game = tour.Game();
  game.Set("User_LocalName", "Robin");
  StartWithMixedResults(game, 64);
  // Changes the loaded record, so it has to follow the start and come before the list is opened.
  DB::AchUser().D().sumWeekStar = 58;
  game.Tap("RankingBtn");
  tour.Picture("RankingListDialog");
  game.Tap("WeekTab");
  tour.Picture("RankingListDialog-Week");
}

}  // namespace twinpath

/*
 * Pictures what appears around a level: tutorials, lessons, props, losing and winning. A level is
 * started by its number counted from 0, then a bot links single pairs or a Playthrough runs on to
 * a given level or dialog. The losing tours stop playing and wait for the level to fail.
 */
#include "drive/BoardView.h"
#include "drive/Navigation.h"
#include "drive/Playthrough.h"
#include "framework/dialogs/SceneMgr.h"
#include "gallery/Tour.h"
#include "playerdata/records/Storage.h"

namespace twinpath {

TOUR(Tutorials) {
  Driver& game = tour.Game();
  Playthrough player(game);
  StartAtLevel(game, 0);
  tour.Picture("Tutorial-FirstLink");
  LinkBot(game).LinkPairs(2);
  tour.Picture("Tutorial-Corner", 1.6f);
  player.UntilLevel(1);
  tour.Picture("Tutorial-Stars");
  LinkBot(game).LinkPairs(1);
  tour.Picture("Tutorial-Score", 2);
  player.UntilWinButtons();
  tour.Picture("WinDialog-Early");
  player.UntilLevel(2);
  tour.Picture("Tutorial-Clock");
  player.UntilLevel(3);
  tour.Picture("Tutorial-Prop");
}

TOUR(Lessons) {
  Driver& game = tour.Game();
  StartAtLevel(game, 7);
  // A lesson's name serves three times: "Holes" gives "HolesLesson", which is loaded from Prefab,
  // names the picture and is awaited as closed. Without that last wait the next lesson would open
  // over the old one.
  for (const std::string mechanic : {"Holes", "Stones", "Sliding", "Covers", "Bombs", "Layers", "Hammers",
                                     "Refills", "Countdown", "Everything"}) {
    const std::string lesson = mechanic + "Lesson";
    AddRequired("Prefab/" + lesson);
    tour.Picture(lesson, 0.75f);
    game.Tap("GotItBtn");
    AwaitClosed(game, lesson);
  }
}

TOUR(PropsAndLosing) {
  Driver& game = tour.Game();
  // With none in stock, a tap on the prop opens the offer to buy instead of using it.
  game.Set("Prop_Atlas", 0);
  StartAtLevel(game, 28);
  tour.Picture("GameScene-Countdown");
  game.Tap("PauseBtn");
  tour.Picture("PauseDialog");
  game.Tap("ContinueBtn");
  AwaitClosed(game, "PauseDialog");
  // The clock waits for the first tile.
  const BoardView board = ReadBoard(game);
  // The projection tests only the kind, so this finds the first cell whose kind is not zero. The
  // result is used at once, so the board must still hold a tile, as it does at the start of a
  // level.
  game.Tap(std::ranges::find_if(board.cells, &BoardView::Place::kind)->point);
  game.Tap("AtlasBtn");
  tour.Picture("BuyPropDialog");
  game.Back();
  AwaitDialog(game, "ResurgenceDialog");
  tour.Picture("ResurgenceDialog", 2.2f);
  AwaitDialog(game, "LostDialog");
  tour.Picture("LostDialog");
}

TOUR(LosingOffline) {
  tour.options.host.settings.Set("network", "offline");
  Driver& game = tour.Game();
  StartAtLevel(game, 24);
  LinkBot(game).LinkPairs(1);
  tour.Picture("GameScene-Layers", 60);
  // The level has a bomb, and with no more moves made it has to run down, so the wait gets a limit
  // of its own.
  game.WaitUntil([] { return IsOpen("ResurgenceDialog"); }, 120);
  tour.Picture("ResurgenceDialog-Gold");
  AwaitDialog(game, "LostDialog");
  tour.Picture("LostDialog-Bomb");
}

TOUR(WinningWithAChestWaiting) {
  StartAtLevel(tour.Game(), 32);
  // Must be set before the level is won, since the win dialog is what shows the banner.
  Storage::SetWinAdvGoldOpenCondition(40);
  Playthrough(tour.Game()).UntilWinButtons();
  tour.Picture("WinDialog-ChallengeBanner", 2);
}

TOUR(Winning) {
  Driver& game = tour.Game();
  Playthrough player(game);
  StartAtLevel(game, 17);
  player.UntilWinButtons();
  tour.Picture("WinDialog-GoldOffer");
  player.UntilLevel(18);
  player.UntilWinButtons();
  tour.Picture("WinDialog", 2);
  // Play goes on past the win until the tip interrupts it; answering Yes leaves the levels for the
  // main screen.
  player.UntilDialog("TipDialog");
  tour.Picture("TipDialog-StarFinished");
  game.Tap("Yes");
  AwaitScreen(game, "MainScene");
  tour.Picture("Tutorial-StarMap");
}

}  // namespace twinpath

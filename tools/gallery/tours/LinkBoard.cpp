/*
 * Pictures the board in play: selected tiles, links, failed links, bombs and hammers. A LinkBot
 * makes ordinary moves, while BestPair searches the whole board for the pair that suits a picture,
 * such as the longest path or one that cannot be linked. The board must have settled before it is
 * read, as the cells found are tapped afterwards.
 */
#include "drive/LinkBot.h"
#include "drive/Navigation.h"
#include "gallery/Tour.h"
#include "linkgame/rules/FailedRoute.h"
#include "linkgame/rules/Link.h"
#include "linkgame/rules/LinkPath.h"

namespace twinpath {
namespace {

using namespace GameScene;

/// Of the pairs of one kind, the one that `rate` likes best. It gets the pair's corners, if it has any.
CellPair BestPair(const Driver& game, const auto& rate) {
  const Grid grid = ReadBoard(game).ToGrid();
  // Starting from -1 lets a rating of 0 win, so a board with two tiles of a kind always gives a
  // pair. Without one, the default pair comes back.
  std::pair<int, CellPair> best{-1, {}};
  for (const Cell a : grid.TileCells()) {
    for (const Cell b : grid.TileCells()) {
      if (a == b || grid.At(a) != grid.At(b)) continue;
      const int rating = rate(CellPair{a, b}, FindLink(grid, a, b));
      // The strict comparison keeps the first of equal pairs. Each pair is met as a, b and again
      // as b, a, so a rating that ignores order keeps the first way round.
      if (rating > best.first) best = {rating, {a, b}};
    }
  }
  return best.second;
}

int PathLength(CellPair pair, std::optional<Corners> corners) {
  // No link rates 0, so a linked pair with a longer path is preferred.
  return corners ? std::ssize(PathCells(pair.first, pair.second, *corners)) : 0;
}

}  // namespace

TOUR(LinkBoard) {
  Driver& game = tour.Game();
  StartAtLevel(game, 29);
  LinkBot bot(game, 0.5f);
  // Only one tile of the pair is tapped, which leaves it selected.
  game.Tap(ReadBoard(game).At(bot.FindPair()->first).point);
  game.Wait(30);
  tour.Picture("GameScene-Selected");
  bot.LinkPairs(4);
  AwaitBoard(game);
  game.Wait(1);
  bot.TapPair(BestPair(game, PathLength));
  tour.Picture("GameScene", 0.12f);
}

TOUR(LinkBoardLarge) {
  Driver& game = tour.Game();
  StartAtLevel(game, 299);
  LinkBot(game).TapPair(BestPair(game, PathLength));
  tour.Picture("GameScene-Large", 0.12f);
}

TOUR(LinkBoardBanner) {
  tour.options.host.settings.Set("bannerAds", true);
  StartAtLevel(tour.Game(), 299);
  tour.Picture("GameScene-Banner");
}

TOUR(LinkBoardBomb) {
  Driver& game = tour.Game();
  StartAtLevel(game, 19);
  game.Tap(ReadBoard(game).At(LinkBot(game).FindPair()->first).point);
  // The explosion is noticed by the board ceasing to be ready, as no move is made meanwhile.
  game.WaitUntil([] { return !IsBoardReady(); }, 110);
  tour.Picture("GameScene-Explosion", 0.25f);
}

TOUR(LinkBoardHammer) {
  Driver& game = tour.Game();
  StartAtLevel(game, 25);
  LinkBot bot(game);
  // The bot's moves stop as soon as a hammer effect is on the screen, or when it has no move left.
  while (!game.FindNode("Effects/Hammer") && bot.Move()) {
  }
  tour.Picture("GameScene-Hammers", 0.65f);
}

TOUR(LinkBoardHelp) {
  Driver& game = tour.Game();
  StartAtLevel(game, 2);
  LinkBot bot(game);
  bot.LinkPairs(2);
  tour.Picture("GameScene-Hint", 3.2f);
  // Unlinkable pairs rate 1 and the rest 0, so the first unlinkable one is tapped if there is any.
  bot.TapPair(BestPair(game, [](CellPair, std::optional<Corners> corners) { return corners ? 0 : 1; }));
  tour.Picture("GameScene-FailedLink");
  bot.LinkPairs(1);
  AwaitBoard(game);
  bot.TapPair(BestPair(game, [&game](CellPair pair, std::optional<Corners> corners) {
    const auto route = ExplainFailedLink(ReadBoard(game).ToGrid(), pair.first, pair.second);
    // Rates 1 only when no link exists yet the explained route is not blocked, which leaves the
    // number of turns as the reason.
    return !corners && route && !route->blocked ? 1 : 0;
  }));
  tour.Picture("GameScene-TooManyTurns");
}

}  // namespace twinpath

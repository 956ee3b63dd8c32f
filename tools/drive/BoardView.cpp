/*
 * Copies the link game's live state into a BoardView and brings a game to the point where there is
 * a board to read. StartAtLevel goes through the main screen, taps the level button and waits
 * until the game is playing; ReadBoard can then be called after any frame for a new snapshot.
 */
#include "drive/BoardView.h"

#include <algorithm>

#include "drive/Navigation.h"
#include "framework/registry/Global.h"
#include "linkgame/board/SlotControl.h"
#include "linkgame/scene/GameMain.h"
#include "linkgame/scene/ScoreStarProgress.h"
#include "linkgame/scene/TimeProgress.h"

namespace twinpath {

using GameScene::Grid;

int BoardView::TileCount() const {
  return std::ranges::count_if(cells, [](const Place& place) { return place.kind != 0; });
}

Grid BoardView::ToGrid() const {
  std::vector<int> contents;
  // Stone takes precedence over kind, so a stone cell goes in as kStone whatever kind it carries.
  for (const Place& place : cells) contents.push_back(place.stone ? Grid::kStone : place.kind);
  return {width, height, std::move(contents)};
}

BoardView ReadBoard(const Driver& game) {
  const Ref<GameScene::GameMain> main = Global::pMain();
  if (!main) throw DriveError("the link game is not on screen");
  const GameScene::SlotControl& board = *main->pSlotCtrl;

  BoardView view;
  view.status = main->kGameStatus;
  view.score = main->pScore->GetScore();
  view.time = main->pTimer->Time();
  // Before the deal the view has status, score and time, but a width and height of 0.
  if (board.ltSlots.empty()) return view;
  // `row` serves as the width, and At relies on it: with a width of 8, cell (3, 2) is at index 3 +
  // 2 * 8 = 19.
  view.width = board.Shape().row;
  view.height = board.Shape().col;
  for (const auto& cell : board.ltSlots) {
    const bool tile = !cell->IsEmty();
    // Kind, bomb and hammer count only where there is a tile, so an emptied slot reports none of
    // them even if its fields still hold old values.
    view.cells.push_back({.kind = tile ? cell->nKind : 0,
                          .stone = cell->IsMoveBlock(),
                          .covered = cell->IsCovered(),
                          .bomb = tile && cell->IsHaveBoom(),
                          .hammer = tile && cell->IsHaveGameProp(),
                          .point = game.PointOf(cell->GetNode()),
                          .node = cell->GetNode()});
  }
  return view;
}

bool IsBoardReady() { return Global::pMain() && Global::pMain()->IsPlaying(); }

void AwaitBoard(Driver& game) {
  if (!game.WaitUntil(IsBoardReady)) throw DriveError("waited in vain for the board to take taps");
}

void StartAtLevel(Driver& game, int index) {
  StartAtMainScreen(game, index);
  game.Tap("LvBtn");
  AwaitBoard(game);
}

}  // namespace twinpath

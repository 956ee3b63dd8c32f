#pragma once

#include <string>
#include <vector>

#include "drive/BoardView.h"
#include "drive/LinkBot.h"
#include "linkgame/board/JudgeControl.h"
#include "linkgame/board/SlotControl.h"
#include "linkgame/scene/GameMain.h"
#include "support/GameTest.h"

namespace twinpath {

/// The link game on a board that the test draws, row by row: a letter is a tile, "#" a stone, "." nothing.
class BoardTest : public GameTest {
 protected:
  using Rows = std::vector<std::string>;

  /// No tutorial is set for it.
  static constexpr int kLevel = 60;

  /// Makes that board, with `rules` over a plain row of the level table, the level `index`, and enters it.
  void Play(const Rows& rows, std::string_view rules = "{}", int index = kLevel);
  /// Closes the game, launches it again and enters the level.
  void Relaunch();

  GameScene::GameMain& Main();
  GameScene::SlotControl& Board() { return *Main().pSlotCtrl; }
  BoardView View() { return ReadBoard(game()); }
  /// The board as it is now, drawn like the one given to `Play`.
  Rows Drawn();

  void Tap(GameScene::Cell cell) { game().Tap(View().At(cell).point); }
  void Link(GameScene::Cell first, GameScene::Cell second);
  /// Moves the bomb to that tile.
  void PutBomb(GameScene::Cell cell, int secondsLeft);
};

}  // namespace twinpath

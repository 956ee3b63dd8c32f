#pragma once

#include <optional>
#include <vector>

#include "drive/Driver.h"
#include "linkgame/rules/Grid.h"
#include "linkgame/scene/GameStatus.h"

namespace twinpath {

class Node;

/// The link game's board at one moment.
struct BoardView {
  struct Place {
    /// 0 without a tile.
    int kind = 0;
    bool stone = false;
    bool covered = false;
    bool bomb = false;
    bool hammer = false;
    /// Where to tap it.
    Vec2 point{};
    Ref<Node> node;
  };

  GameStatus status = GameStatus::None;
  int width = 0;
  int height = 0;
  int score = 0;
  int time = 0;
  /// Row by row from the top left; empty until the first deal.
  std::vector<Place> cells;

  const Place& At(GameScene::Cell cell) const { return cells.at(cell.x + cell.y * width); }
  int TileCount() const;
  GameScene::Grid ToGrid() const;
};

/// Throws `DriveError` on any other screen than the link game's.
BoardView ReadBoard(const Driver& game);

/// Whether the link game is on screen and takes taps on its tiles.
bool IsBoardReady();
/// Throws `DriveError` when it waits in vain.
void AwaitBoard(Driver& game);
/// Takes a game that has just been launched to the dealt board of the level with that index.
void StartAtLevel(Driver& game, int index);

}  // namespace twinpath

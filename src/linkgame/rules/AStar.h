#pragma once

#include <cstdlib>
#include <vector>

#include "linkgame/rules/Cell.h"
#include "linkgame/rules/Grid.h"

namespace twinpath::PathFind::AStar {

/// A shortest route between two cells over free cells and the ring, with any number of turns: all its cells,
/// from `end` back to `start`. Empty when there is none.
std::vector<GameScene::Cell> GetPath(const GameScene::Grid& grid, GameScene::Cell start, GameScene::Cell end);

/// The steps between two cells when nothing is in the way.
inline int Manhattan(GameScene::Cell a, GameScene::Cell b) {
  return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

}  // namespace twinpath::PathFind::AStar

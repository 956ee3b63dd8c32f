#pragma once

#include <vector>

#include "linkgame/rules/Cell.h"
#include "linkgame/rules/Grid.h"

namespace twinpath::PathFind::AStar {

/// A shortest route between two cells over free cells and the ring, with any number of turns: all its cells,
/// from `end` back to `start`. Empty when there is none.
std::vector<GameScene::Cell> GetPath(const GameScene::Grid& grid, GameScene::Cell start, GameScene::Cell end);

}  // namespace twinpath::PathFind::AStar

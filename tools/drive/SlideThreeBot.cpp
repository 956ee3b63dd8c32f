#include "drive/SlideThreeBot.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>

#include "drive/Navigation.h"
#include "minigames/klotski/DataMgr.h"
#include "minigames/klotski/Groups.h"

namespace twinpath::SlideThreeBot {
namespace {

using GameKlotski::DataMgr;
using Board = std::vector<int>;
/// From one cell to another, by their indices.
using Move = std::pair<int, int>;
using Triple = std::array<int, GameKlotski::kGroupSize>;

/// Every three cells that touch side by side.
std::vector<Triple> AllTriples(const GridShape& grid) {
  constexpr std::array<Vec2Int, 4> kSides{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
  std::vector<Triple> triples;
  for (int middle = 0; middle < grid.Count(); ++middle) {
    for (size_t i = 0; i < kSides.size(); ++i) {
      for (size_t j = 0; j < i; ++j) {
        const Vec2Int a = grid.CellOf(middle) + kSides[i], b = grid.CellOf(middle) + kSides[j];
        if (grid.Contains(a) && grid.Contains(b))
          triples.push_back({middle, grid.IndexOf(a), grid.IndexOf(b)});
      }
    }
  }
  return triples;
}

/// One move fills an empty cell, and another tile has to make way first.
int MovesToGather(const Board& board, const Triple& place, int kind) {
  int moves = 0;
  for (const int cell : place) moves += board[cell] == kind ? 0 : board[cell] == 0 ? 1 : 2;
  return moves;
}

/// The moves that bring the tiles of `kind` nearer to filling `place`.
std::vector<Move> MovesTowards(const Board& board, const Triple& place, int kind) {
  std::vector<Move> moves;
  for (int outside = 0; outside < std::ssize(board); ++outside) {
    if (std::ranges::count(place, outside)) continue;
    for (const int inside : place) {
      if (board[inside] == 0 && board[outside] == kind) moves.emplace_back(outside, inside);
      if (board[inside] != 0 && board[inside] != kind && board[outside] == 0)
        moves.emplace_back(inside, outside);
    }
  }
  return moves;
}

/// The first move of the shortest plan that does not start with one of those `tried`.
Move ChooseMove(const GridShape& grid, const Board& board, const std::set<Move>& tried) {
  std::multimap<int, std::pair<Triple, int>> plans;
  for (const Triple& place : AllTriples(grid)) {
    for (const int cell : place) {
      if (const int kind = board[cell])
        plans.emplace(MovesToGather(board, place, kind), std::pair(place, kind));
    }
  }
  for (const auto& [length, plan] : plans) {
    for (const Move& move : MovesTowards(board, plan.first, plan.second)) {
      if (!tried.contains(move)) return move;
    }
  }
  throw DriveError("the bot finds no move");
}

}  // namespace

Vec2 PointOf(const Driver& game, Vec2Int cell) {
  return game.PointOf(DataMgr::I().pSlotCtrl->At(cell).GetNode());
}

bool MakeGroup(Driver& game) {
  const GridShape& grid = DataMgr::I().cfg;
  const MiniGameScene& scene = *DataMgr::I().pMain;
  const GameKlotski::SlotControl& board = *DataMgr::I().pSlotCtrl;
  AwaitTurn(game, [&] { return scene.IsPlaying() || scene.HasEnded(); });

  // A drag can end early, at a squeeze between two tiles, so none is tried twice on the same board.
  std::map<Board, std::set<Move>> tried;
  while (scene.IsPlaying()) {
    const Board kinds = board.Kinds();
    const Move move = ChooseMove(grid, kinds, tried[kinds]);
    tried[kinds].insert(move);
    const Vec2 from = PointOf(game, grid.CellOf(move.first));
    RequireReach(game, from, *board.pOperCtrl);
    game.Drag({from, PointOf(game, grid.CellOf(move.second))});
    game.WaitUntil([&] { return board.pOperCtrl->IsIdle() || scene.HasEnded() || !OpenDialogs().empty(); });
  }
  // Play stops for a group that pops out, or for a dialog that holds the game.
  if (!scene.HasEnded() && !OpenDialogs().empty())
    throw Interruption(OpenDialogs().back() + " covers the game");
  return !scene.HasEnded();
}

void PlayToEnd(Driver& game) {
  while (MakeGroup(game)) continue;
}

}  // namespace twinpath::SlideThreeBot

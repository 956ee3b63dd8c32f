/*
 * Reads the link board afresh for each step and turns what a player could know of it into taps.
 * `Move` waits for the board, then tries a known pair, a look under a cover and last a tutorial's
 * step. `LinkPairs` and `PlayLevel` repeat it up to a limit. The moves share the set of covered
 * tiles already tapped, the mark of a look just taken and the count of pairs linked.
 */
#include "drive/LinkBot.h"

#include <algorithm>

#include "drive/Navigation.h"
#include "engine/input/Input.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/registry/Global.h"
#include "linkgame/board/SlotControl.h"
#include "linkgame/levels/LevelMgr.h"
#include "linkgame/rules/Hint.h"
#include "linkgame/scene/GameMain.h"

namespace twinpath {
namespace {

using namespace GameScene;

constexpr int kMostMoves = 5000;
constexpr float kSecondsToPeek = 0.6f;
constexpr float kSecondsToReadTutorial = 0.3f;

/// A toast or the overlay between two layers does not end the bot's play.
bool IsInterrupted() {
  const auto stops = [](const Ref<Node>& dialog) {
    return dialog->Name() != "TooltipDialog" && dialog->Name() != "WaitingDialog";
  };
  return !Global::pMain() || std::ranges::any_of(SceneMgr::showingDialogs(), stops);
}

bool IsInReach(const BoardView::Place& place) {
  // The press has to land on the tile's own node, so a tile behind a mask or another control is
  // out of reach.
  const Component* target = App().GetInput().PressTargetAt(place.node->WorldPosition());
  return target && place.node == &target->GetNode();
}

}  // namespace

bool LinkBot::IsKnown(const BoardView::Place& place) const {
  // Node and kind are matched together: a covered tile that changes its kind is a riddle again.
  return !place.covered || seen_.contains({place.node.Get(), place.kind});
}

std::optional<CellPair> LinkBot::FindPair() const {
  const BoardView board = ReadBoard(game_);
  const Grid grid = board.ToGrid();
  const auto hasBomb = [&board](Cell cell) { return board.At(cell).bomb; };

  KindIndex index = IndexKinds(grid);
  for (std::vector<Cell>& tiles : index) {
    std::erase_if(tiles, [&](Cell cell) { return !IsKnown(board.At(cell)); });
    std::ranges::stable_partition(tiles, hasBomb);
  }
  std::ranges::stable_partition(index,
                                [&](const auto& tiles) { return std::ranges::any_of(tiles, hasBomb); });

  while (const std::optional<LinkHint> hint = FindHint(grid, index)) {
    const bool firstInReach = IsInReach(board.At(hint->first));
    if (firstInReach && IsInReach(board.At(hint->second))) return CellPair{hint->first, hint->second};
    // One tile leaves the index per round: the second if the first can be tapped, or else the
    // first. A reachable first tile can so be paired with another in a later hint.
    for (std::vector<Cell>& tiles : index) std::erase(tiles, firstInReach ? hint->second : hint->first);
  }
  return std::nullopt;
}

void LinkBot::TapPair(CellPair pair) {
  // Both points come from this one reading, taken before the first tap can change the board.
  const BoardView board = ReadBoard(game_);
  game_.Tap(board.At(pair.first).point);
  // A tile that was selected before may have made a pair with the first already.
  if (Global::pMain() && !Global::pMain()->pSlotCtrl->ltSlotSelect.empty())
    game_.Tap(board.At(pair.second).point);
}

bool LinkBot::Move() {
  if (!game_.WaitUntil([] { return IsInterrupted() || IsBoardReady(); }))
    throw DriveError("the board is stuck");
  const bool hasPeeked = std::exchange(hasPeeked_, false);
  // At 2 seconds per pair, the move after a look waits only 0.6; at 0.1 it still waits 0.1. The
  // game runs on meanwhile, so both conditions are tested again below.
  if (!IsInterrupted()) game_.Wait(hasPeeked ? std::min(secondsPerPair_, kSecondsToPeek) : secondsPerPair_);
  if (IsInterrupted()) return false;
  if (!IsBoardReady()) return true;

  const BoardView board = ReadBoard(game_);
  if (const std::optional<CellPair> pair = FindPair()) {
    TapPair(*pair);
  } else if (!LookUnderCover(board)) {
    FollowTutorial();
  }
  // A rise in the score counts as one pair, whatever its size. The tap may have ended the link
  // game, hence the test of `pMain` before the board is read.
  if (Global::pMain() && ReadBoard(game_).score > board.score) ++pairsLinked_;
  return true;
}

bool LinkBot::LookUnderCover(const BoardView& board) {
  const auto riddle = std::ranges::find_if(
      board.cells, [this](const auto& place) { return !IsKnown(place) && IsInReach(place); });
  if (riddle == board.cells.end()) return false;
  seen_.emplace(riddle->node.Get(), riddle->kind);
  game_.Tap(riddle->point);
  hasPeeked_ = true;
  return true;
}

void LinkBot::FollowTutorial() {
  game_.Wait(kSecondsToReadTutorial);
  if (IsInterrupted()) return;
  // The last control is the topmost: what the tutorial points at, or else its mask.
  std::vector<Driver::Control> controls = game_.Controls();
  std::erase_if(controls, [](const Driver::Control& control) {
    return control.path.find("/Tutorials/") == std::string::npos || control.path.ends_with("SkipBtn") ||
           control.path.ends_with("/Cell");
  });
  if (!controls.empty()) game_.Tap(controls.back().point);
}

bool LinkBot::LinkPairs(int count) {
  // The goal builds on the pairs linked so far, so a count of 0 succeeds without a move.
  const int goal = pairsLinked_ + count;
  for (int moves = 0; pairsLinked_ < goal; ++moves) {
    if (moves == kMostMoves || !Move()) return false;
  }
  return true;
}

void LinkBot::PlayLevel() {
  const int level = Global::pLevel().nCurLv();
  for (int moves = 0; Global::pLevel().nCurLv() == level && Move(); ++moves) {
    if (moves == kMostMoves) throw DriveError("the bot finds no way to the end of the level");
  }
}

}  // namespace twinpath

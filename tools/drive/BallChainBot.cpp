/*
 * Plays the ball chain in rounds. A round waits out the search share of the pair's time, looks for
 * two tappable balls of one kind, and taps them with the remaining share in between. Status and
 * balls are read afresh from the DataMgr singleton, because the chain moves on while the bot
 * waits. A loss ends the waits early and stops the loop in PlayToEnd.
 */
#include "drive/BallChainBot.h"

#include <algorithm>

#include "drive/Navigation.h"
#include "framework/widgets/MButton.h"
#include "minigames/zuma/DataMgr.h"
#include "minigames/zuma/SlotControl.h"

namespace twinpath {
namespace {

using GameZuma::DataMgr;
using GameZuma::SlotItem;

/// The part of a pair's time that goes into finding it; the rest lies between the two taps.
constexpr float kSearchShare = 0.75f;

GameStatus Status() { return DataMgr::I().pMain->kGameStatus; }
bool IsLost() { return Status() == GameStatus::Lost; }

bool CanBeTapped(const Ref<SlotItem>& ball) {
  return ball->kStatus == GameZuma::SlotStatus::Move &&
         App().Root().WorldRect().Contains(ball->GetNode().WorldPosition());
}

// The earliest ball in ltSlot that has a match wins, not the closest two: kinds 3, 5, 5, 3 give
// the two 3s. Empty when no two match.
std::vector<Ref<SlotItem>> FindPair() {
  std::vector<Ref<SlotItem>> balls;
  std::ranges::copy_if(DataMgr::I().pSlotCtrl->ltSlot, std::back_inserter(balls), CanBeTapped);
  for (auto first = balls.begin(); first != balls.end(); ++first) {
    for (auto second = first + 1; second != balls.end(); ++second) {
      if ((*first)->nKind == (*second)->nKind) return {*first, *second};
    }
  }
  return {};
}

}  // namespace

bool BallChainBot::Move() {
  driver_.WaitUntil(IsLost, secondsPerPair_ * kSearchShare);
  std::vector<Ref<SlotItem>> pair;
  // The condition stores the pair that it finds, so the balls tapped are those that ended the
  // wait.
  driver_.WaitUntil([&] { return IsLost() || !(pair = FindPair()).empty() || !OpenDialogs().empty(); });
  if (!IsLost() && !OpenDialogs().empty()) throw Interruption(OpenDialogs().back() + " covers the chain");
  if (!pair.empty()) {
    Tap(pair.front());
    driver_.Wait(secondsPerPair_ * (1 - kSearchShare));
    Tap(pair.back());
  }
  return !IsLost();
}

double BallChainBot::PlayToEnd() {
  const double start = App().Time();
  while (Move()) continue;
  return App().Time() - start;
}

void BallChainBot::Tap(Ref<SlotItem> ball) {
  AwaitTurn(driver_, [] { return IsLost() || Status() == GameStatus::Playing; });
  // The ball may have left the screen or changed status since it was picked; its tap is then
  // dropped without an error.
  if (IsLost() || !CanBeTapped(ball)) return;
  const Vec2 point = driver_.PointOf(ball->GetNode());
  RequireReach(driver_, point, ball->GetNode().Get<MButton>());
  driver_.Tap(point);
}

}  // namespace twinpath

#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "minigames/common/TileItem.h"

namespace twinpath::GameZuma {

enum class SlotStatus { Stop, Move, Retreat, Eliminate };

/// One ball of the chain.
class SlotItem : public TileItem {
 public:
  /// Sets out from the first point of the track.
  void StartOnTrack();
  /// Moves on by `step`, if it is moving at all.
  void Advance(float step);
  /// Heads for the next point. At the last one the game is lost.
  void NextLocation();

  /// Plans to roll back along the track to where `target`, the ball behind, is or is going to be.
  void SetRetreatPath(const SlotItem& target);
  /// Starts the planned roll-back, and forgets the plan.
  Tween RunPath();
  /// Shortens the plan by what `seconds` of moving on would cover, from point `index` towards the ball.
  void AdvanceRetreat(int index, float seconds);

  Vec2 vTargetPos{};
  /// The index of `vTargetPos` in the track.
  int nLocIndex = 0;
  SlotStatus kStatus = SlotStatus::Stop;
  std::vector<Vec2> ayRetreatPos;

 private:
  void HeadFor(int index);
};

}  // namespace twinpath::GameZuma

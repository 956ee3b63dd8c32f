/*
 * Moves one ball along the track from point to point, and plans its way back when balls behind it
 * are popped. nLocIndex and vTargetPos say where it is heading and change together through
 * HeadFor. Roll-back points gather in ayRetreatPos until RunPath hands them to a tween.
 */
#include "minigames/zuma/SlotItem.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "framework/events/DispatcherMgr.h"
#include "minigames/zuma/Chain.h"
#include "minigames/zuma/DataMgr.h"

namespace twinpath::GameZuma {
namespace {

constexpr float kRollBackSeconds = 0.1f;

}  // namespace

void SlotItem::StartOnTrack() {
  ayRetreatPos.clear();
  GetNode().SetLocalPosition(DataMgr::I().track.front());
  HeadFor(1);
  kStatus = SlotStatus::Move;
}

void SlotItem::HeadFor(int index) {
  nLocIndex = index;
  vTargetPos = DataMgr::I().track[index];
}

void SlotItem::Advance(float step) {
  if (kStatus != SlotStatus::Move && kStatus != SlotStatus::Eliminate) return;
  const Vec2 position = StepTowards(GetNode().LocalPosition(), vTargetPos, step);
  GetNode().SetLocalPosition(position);
  // The exact comparison works because StepTowards lands on the target itself.
  if (position == vTargetPos) NextLocation();
}

void SlotItem::NextLocation() {
  if (nLocIndex + 1 < std::ssize(DataMgr::I().track)) return HeadFor(nLocIndex + 1);
  // A ball that has popped only keeps its place in the chain until later pairs have popped too.
  if (!GetNode().IsActive()) return;
  kStatus = SlotStatus::Stop;
  DispatcherMgr::Emit(Events::kSetGameStatus, GameStatus::Lost);
}

// A ball heading for point 5 whose target heads for point 3 passes points 4 and 3, then ends where
// the target is or will be. Points are appended, so several gaps closed in one pass make one
// longer path.
void SlotItem::SetRetreatPath(const SlotItem& target) {
  for (const Vec2 corner : CornersBetween(DataMgr::I().track, nLocIndex, target.nLocIndex)) {
    ayRetreatPos.push_back(corner);
  }
  ayRetreatPos.push_back(target.ayRetreatPos.empty() ? target.GetNode().LocalPosition()
                                                     : target.ayRetreatPos.back());
  // The heading changes while planning, before the ball has moved, so that the next gap's corners
  // start from the new place.
  HeadFor(target.nLocIndex);
}

Tween SlotItem::RunPath() {
  return Tweens::Path(GetNode(), std::exchange(ayRetreatPos, {}), kRollBackSeconds).SetEase(Ease::Linear);
}

void SlotItem::AdvanceRetreat(int index, float seconds) {
  for (float left = DataMgr::I().fSpeed * seconds; index >= 0; --index) {
    Vec2& point = ayRetreatPos.at(index);
    const Vec2 ahead = index > 0 ? ayRetreatPos[index - 1] : GetNode().LocalPosition();
    const float distance = glm::distance(point, ahead);
    if (distance > left) {
      point = Lerp(point, ahead, left / distance);
      return;
    }
    left -= distance;
    ayRetreatPos.erase(ayRetreatPos.begin() + index);
  }
}

}  // namespace twinpath::GameZuma

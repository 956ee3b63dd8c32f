/*
 * Moves one tile at a time after the pointer. A press picks the tile up, and each frame moves it
 * towards the first queued land and then looks at what lies under the pointer. Each arrival
 * updates the board at once, while the test for a group waits until the pointer has let go and the
 * queue is empty.
 */
#include "minigames/klotski/OperationControl.h"

#include <fmt/core.h>

#include <glm/geometric.hpp>
#include <utility>

#include "engine/Application.h"
#include "engine/tween/Tweens.h"
#include "framework/logging/MDebug.h"
#include "minigames/klotski/DataMgr.h"
#include "minigames/klotski/Groups.h"

namespace twinpath::GameKlotski {
namespace {

constexpr float kTravelSpeed = 1000;
constexpr float kHeldScale = 1.14f;
constexpr std::string_view kLandTag = "Klots_land";
/// What makes the pointer let go: an obstacle, of which the shipped rink has none, and the world outside.
constexpr std::string_view kBlockTag = "Klots_block";
constexpr std::string_view kBoundTag = "Klots_bound";

MiniGameScene& Game() { return *DataMgr::I().pMain; }
SlotControl& Board() { return *DataMgr::I().pSlotCtrl; }

bool Covers(const Collider& collider, Vec2 point) {
  return collider.IsLive() && collider.GetNode().WorldRect().Contains(point);
}

Collider* TopmostColliderAt(Vec2 point) {
  Collider* topmost = nullptr;
  for (Collider* collider : Game().GetNode().FindAll<Collider>()) {
    // The last match wins, so the result rests on the order in which `FindAll` lists the
    // colliders.
    if (Covers(*collider, point)) topmost = collider;
  }
  return topmost;
}

}  // namespace

void OperationControl::OnPointerDown(const PointerEvent& event) {
  // A press is ignored until the earlier tile has been released, so a second finger cannot replace
  // `pCurSel` on its way.
  if (!Game().IsPlaying() || !IsIdle()) return;
  pointerId_ = event.pointerId;
  pointer_ = event.position;
  for (const Ref<SlotItem>& item : Board().ltSlots) {
    if (!item->IsEmpty() && Covers(*item->pBox2D, pointer_)) return PickUp(*item);
  }
}

void OperationControl::OnDrag(const PointerEvent& event) {
  if (Holds(event)) pointer_ = event.position;
}

// Also during a pause, or the tile would cling to a finger that has long gone.
void OperationControl::OnPointerUp(const PointerEvent& event) {
  if (!Holds(event)) return;
  if (Game().IsPlaying()) Probe();  // a flick moves and lifts within one frame
  Drop();
}

void OperationControl::OnUpdate(float seconds) {
  if (IsIdle() || !Game().IsPlaying()) return;
  App().WakeWithin(0);
  if (isMove) Travel(seconds);
  if (isHaveFocus) Probe();
  // Comes last, so that an arrival or a drop in this frame ends the move at once. A tile let go
  // during a pause is released here when play goes on.
  if (!isMove && !isHaveFocus) Release();
}

void OperationControl::PickUp(SlotItem& tile) {
  Node& node = tile.GetNode();
  MDebug::Log(fmt::format("====_get_slot_sel loc:({}, {})  kind:{} pos:({}, {})", tile.loc.x, tile.loc.y,
                          tile.nKind, node.LocalPosition().x, node.LocalPosition().y));
  pCurSel = tile;
  isHaveFocus = true;
  // With its own collider off, the held tile no longer hides the lands from `Probe`. `Drop` turns
  // it on again.
  tile.pBox2D->SetEnabled(false);

  Tweens::KillOf(node, true);  // it may still be flying in
  node.BringToFront();
  node.SetScale(kHeldScale);
}

void OperationControl::Travel(float seconds) {
  const float step = kTravelSpeed * seconds;
  const float distance = glm::distance(curPos, targetPos);
  // The last step lands exactly on the target, which the comparison below needs, and a distance of
  // 0 is never divided by. A frame of 0.016 s allows a step of 16, so with 50 to go the tile
  // covers 0.32 of the way.
  curPos = distance <= step ? targetPos : Lerp(curPos, targetPos, step / distance);
  pCurSel->GetNode().SetLocalPosition(curPos);
  if (curPos != targetPos) return;

  targets.pop();
  Board().Settle(*pCurSel);
  isMove = !targets.empty();
  if (isMove) targetPos = targets.front()->pos;
}

void OperationControl::Probe() {
  Collider* hit = TopmostColliderAt(pointer_);
  // A collider is handled once when the pointer comes onto it, so resting on a land does not queue
  // it again in every frame.
  if (!hit || lastHit == hit) return;
  lastHit = hit;
  if (hit->tag == kBlockTag || hit->tag == kBoundTag) Drop();
  if (hit->tag == kLandTag) Reach(hit->GetNode().Get<LandItem>());
}

void OperationControl::Reach(LandItem& land) {
  if (IsSqueeze(DataMgr::I().cfg, Board().Kinds(), pCurSel->loc, land.Cell())) return Drop();
  if (!Board().At(land.Cell()).IsEmpty()) return;

  targets.emplace(land);
  // A tile already under way keeps its present target, and the new land waits in the queue.
  if (std::exchange(isMove, true)) return;
  curPos = pCurSel->GetNode().LocalPosition();
  targetPos = land.pos;
}

void OperationControl::Drop() {
  isHaveFocus = false;
  lastHit = nullptr;
  pCurSel->pBox2D->SetEnabled(true);
}

void OperationControl::Release() {
  MDebug::Log("====ClearSlotSelect");
  SlotItem& tile = *std::exchange(pCurSel, nullptr);
  tile.SnapToCell();
  tile.GetNode().SetScale(1);
  if (Board().pJudgetCtrl->IsLinkOne(tile)) Board().LinkEliminate();
}

}  // namespace twinpath::GameKlotski

#pragma once

#include <queue>

#include "engine/input/Collider.h"
#include "engine/input/Handlers.h"
#include "minigames/klotski/LandItem.h"
#include "minigames/klotski/SlotItem.h"

namespace twinpath::GameKlotski {

/// Dragging: the held tile travels to each empty cell that the pointer reaches, and is tested for a group
/// once it has been let go and has arrived.
class OperationControl : public Component, public PressHandler, public DragHandler {
 public:
  /// No tile is held or on its way.
  bool IsIdle() const { return !pCurSel; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnCancel(const PointerEvent& event) override { OnPointerUp(event); }

 protected:
  void OnUpdate(float seconds) override;

 private:
  bool Holds(const PointerEvent& event) const { return isHaveFocus && event.pointerId == pointerId_; }
  void PickUp(SlotItem& tile);
  void Travel(float seconds);
  /// Reacts to what has come under the pointer.
  void Probe();
  void Reach(LandItem& land);
  void Drop();
  void Release();

  Ref<SlotItem> pCurSel;
  bool isMove = false;
  /// The pointer still holds the tile.
  bool isHaveFocus = false;
  Vec2 curPos{}, targetPos{};
  std::queue<Ref<LandItem>> targets;
  Ref<Collider> lastHit;
  int pointerId_ = 0;
  Vec2 pointer_{};
};

}  // namespace twinpath::GameKlotski

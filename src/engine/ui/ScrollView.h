#pragma once

#include <optional>

#include "engine/input/Handlers.h"
#include "engine/ui/Mask.h"

namespace twinpath {

/// A window on a larger child, its content, which the player drags, flings or turns with the wheel. Code may
/// also move the content's node itself; it is brought back within its ends before it is drawn.
class ScrollView : public Mask, public DragHandler, public WheelHandler {
 public:
  /// Along an axis that is off, the content stays wherever it is put.
  bool horizontal = false;
  bool vertical = true;

  Node& Content() const { return *content_; }
  /// The track, whose first child shows which part of the height is in sight. There may be none.
  Node* ScrollBar() const { return scrollBar_.Get(); }

  /// How far the view is from the content's left and top edges.
  Vec2 Offset() const;
  Vec2 MaxOffset() const;
  /// Also stops any movement.
  void SetOffset(Vec2 offset);
  /// Brings a world point of the content as near to the middle of the view as the ends allow.
  void CentreOn(Vec2 worldPoint);
  void StopMovement();

  void Bind(Fields& fields) override;
  bool Catches(Vec2 point, const Rect& nodeRect) const override { return nodeRect.Contains(point); }
  void OnGrab(const PointerEvent&) override { velocity_ = wheelAhead_ = {}; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 protected:
  void OnUpdate(float seconds) override;
  void OnLateUpdate() override;
  void OnDisable() override { StopMovement(); }

 private:
  Rect ContentBounds() const;
  Vec2 Axes() const { return Vec2(horizontal, vertical); }
  /// How far an offset lies beyond the ends, on the axes that scroll.
  Vec2 Overshoot(Vec2 offset) const;
  void MoveBy(Vec2 change);
  void Coast(float seconds);
  void ShowPosition();

  Ref<Node> content_;
  Ref<Node> scrollBar_;

  std::optional<int> draggingPointer_;
  /// Where the finger would have the content if the ends did not resist.
  Vec2 pulledTo_{};
  Vec2 draggedThisFrame_{};
  Vec2 velocity_{};
  /// The way that the wheel has asked for and the content has yet to go.
  Vec2 wheelAhead_{};
  /// From the start of a drag until the content has come to rest.
  bool coasting_ = false;
};

}  // namespace twinpath

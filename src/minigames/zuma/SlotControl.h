#pragma once

#include <vector>

#include "engine/ui/Text.h"
#include "framework/effects/UILineRenderer.h"
#include "minigames/common/PairBoard.h"
#include "minigames/zuma/SlotItem.h"

namespace twinpath::GameZuma {

/// The track and the chain of balls on it.
///
/// A ball that pops keeps its place in the chain until no ball is popping any more. Then all gaps close in
/// one roll-back, so pairs may be tapped in quick succession.
class SlotControl : public PairBoard<SlotItem> {
 public:
  void SetUp() override;

  /// Adds a ball when there is room for it at the start.
  void CheckGenerate();
  void MoveBalls(float seconds);
  /// Runs the planned roll-backs; then the status is Check.
  void RollBack();
  /// Pops the equal balls that have met at a closed gap; then the status is Anchor again, or Playing.
  void CheckRetreatCombo();

  void Bind(Fields& fields) override;

  /// The chain, front first.
  std::vector<Ref<SlotItem>> ltSlot;

 protected:
  void OnCreate() override;
  void RemovePair(SlotItem& first, SlotItem& second) override;
  bool TakesTaps(const SlotItem& ball) const override { return ball.kStatus == SlotStatus::Move; }

 private:
  Rect RectAt(Vec2 corner) const { return {corner, corner + size}; }
  void Remove(SlotItem& ball);
  /// Takes the popped balls out of the chain, plans the roll-back and notes the joints.
  void CloseGaps();
  void EndCombo();
  void ShowCombo();

  Ref<Node> tfEndPos;
  Ref<UILineRenderer> pLine;
  Ref<Node> tfCombo;
  Ref<Text> textCombo;

  /// Of a ball.
  Vec2 size{};
  Rect rectStart;
  /// Kinds come into play in this order.
  std::vector<int> ayKind;
  /// The joints: the place of each ball that has just rolled back against another.
  std::vector<int> ltSlotEliminate;
  int nCombo = 0;
  bool _bComboShow = false;
};

}  // namespace twinpath::GameZuma

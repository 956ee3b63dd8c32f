#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "linkgame/board/SlotItem.h"
#include "linkgame/levels/LevelData.h"
#include "linkgame/rules/Corners.h"
#include "linkgame/rules/Grid.h"
#include "linkgame/rules/KindIndex.h"

namespace twinpath {
class AnimationControl;
class ParticleSystemControl;
struct RecordSlot;
}  // namespace twinpath

namespace twinpath::GameScene {

class JudgeControl;
class LinkFailControl;

/// The board of the link game: its cells, their deal, the player's taps and what tiles carry.
class SlotControl : public Component {
 public:
  using Slots = std::vector<Ref<SlotItem>>;

  // The cells and the kind index (SlotControl.cpp)

  SlotItem& Slot(int x, int y) const { return *ltSlots.at(x + y * Shape().row); }
  SlotItem& Slot(Cell cell) const { return Slot(cell.x, cell.y); }
  const ShapeData& Shape() const { return *pLevel->shape; }
  /// Where a cell lies, from the middle of the board.
  Vec2 PositionOf(Cell cell) const;
  /// The board as the rules see it.
  Grid ToGrid() const { return ReadGrid(); }

  /// Makes the cells as large as the board's rectangle allows, up to `max`.
  void SetShapeWithHeight(int max);
  SlotItem& PopSlotItem(SlotType type);
  void PushSlotItem(SlotItem& cell);
  void SetSlotLoc_();
  /// Spreads the cells out from the middle; gives the seconds that takes.
  float SetSlotLocAni_();

  void SetDictSlots_();
  void AddSlotKind(SlotItem& cell);
  /// Empties the cell too.
  void RemoveSlotKind(SlotItem& cell);
  bool IsNotEmtyKinds() const;
  /// Ends the layer if no tile is left, and says whether it did.
  bool CheckWin();

  // Dealing (SlotControlDeal.cpp)

  /// Deals the current layer: from the record being resumed, from a fixed layout, or at random.
  void Init();
  /// One kind for each pair, and one for each tile.
  std::vector<int> GetKinds_(int repeat, int pairs) const;
  std::vector<int> GetKindIndexs(int repeat, int pairs) const;
  /// The random and the fixed deal. Both give the seconds until the cells are in place.
  float SetSlot();
  float SetSlotCustomized(int atlasid, const std::vector<int>& kinds);
  void CreateSlotBlindfold();
  void CreateGameProp();
  void NextGameProp();
  /// Brings the tiles of a refill, and calls back when they have appeared.
  void RecoverKinds(Callback<> callback);

  // Taps and hints (SlotControlTaps.cpp)

  void ClickBtnSlot(SlotItem& cell);
  void AddSlotSelect(SlotItem& cell);
  void ClearSlotSelect();
  /// Links two tiles of one kind, or shows that they cannot be.
  void JudgetLink(SlotItem& first, SlotItem& second);
  void EliminateLinkSlot_(SlotItem& first, SlotItem& second);
  /// Searches for a pair that can be linked, and keeps it for `SetLinkHint`.
  bool CheckSlotHint();
  void SetLinkHint();
  /// Starts the wait for the hint that the early levels give unasked.
  void AutoLinkHintOpen();

  // Bombs, hammers and the player's props (SlotControlProps.cpp)

  /// Puts the next bomb, if any is left, on a random tile.
  void NextBoom();
  void SetBoomOne(SlotItem& cell, int secondsLeft);
  void ClearCurBoomSlot();
  void SetBoomCount(int count);
  /// A bomb burns or is still to come.
  bool IsHaveBoom() const { return pCurBoomSlot || nBoomCount > 0; }
  void PauseBoomTime();
  void PlayBoomTime();
  void RecoverBoomTime();

  /// Sends hammers from `slot` to one more pair.
  void GamePropEliminate(SlotItem& slot);
  /// With `bdel` the hammer's blow is heard, and settles the count that the prop put on the latch.
  void CreateAniHammer(SlotItem& target, SlotItem& start, bool bdel);
  /// Gives the tiles the pictures of another image set.
  void ReplaceTheme();
  /// Removes the bomb's tile and one like it.
  void UsePropMagicStick();
  void CreateAniMagicStick(SlotItem& cell);
  void CreateAniSparks(SlotItem& cell);
  /// Shows a copy of an effect over a cell.
  Node& CreateEffect(Node& effect, const SlotItem& cell);

  void Bind(Fields& fields) override;

  Ref<JudgeControl> pJudgeCtrl;
  Ref<SlotItem> pSlotItem;
  Ref<Node> tfSelect;
  Ref<Node> tfAniLayer;
  Ref<Node> tfCentent;
  /// Takes the size of the cells together, for the shade behind them.
  Ref<Node> tfShade;
  Ref<Animator> animatorShake;
  Ref<AnimationControl> pAniCtrlHammer;
  Ref<ParticleSystemControl> pParticleMagicStick;
  Ref<ParticleSystemControl> pParticleSparks;
  Ref<LinkFailControl> pLinkFailCtrl;

  std::shared_ptr<LevelData> pLevel;
  /// Row by row from the top left.
  Slots ltSlots;
  /// Empty, or two tiles that can be linked by way of `ltCornerPos`.
  Slots ltSlotHint;
  Corners ltCornerPos;
  Slots ltSlotSelect;
  /// The bombs still to come after the current one.
  int nBoomCount = 0;
  Ref<SlotItem> pCurBoomSlot;

 protected:
  void OnCreate() override;

 private:
  struct KindList {
    int kind = 0;
    Slots tiles;
  };

  /// The board as the rules see it now. Both reuse their memory, so a result holds until the next call.
  const Grid& ReadGrid() const;
  const KindIndex& ReadKindIndex() const;
  Slots& TilesOfKind(int kind);
  Slots TilesWhere(bool (*test)(const SlotItem&)) const;
  void NextLayer_();

  void ClearBoard();
  float DealAfresh();
  float DealRecord(const RecordSlot& record, int bombsLeft);
  void OnDealt();
  /// Whether the layer hands out hammers in that mode.
  bool DealsHammers(int mode) const;

  void ShowFailedLink(SlotItem& first, SlotItem& second);
  void ShowHintPair(bool show);
  std::vector<int> GetFixedIndexs_() const;

  std::deque<Ref<SlotItem>> skPoolSlots;
  /// The tiles by kind, the kinds in the order in which they first appeared.
  std::vector<KindList> dictSlots;
  std::array<Ref<Node>, 2> showSelects;
  mutable Grid grid_;
  mutable KindIndex kindIndex_;
};

}  // namespace twinpath::GameScene

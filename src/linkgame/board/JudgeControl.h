#pragma once

#include <array>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "linkgame/board/NodePool.h"
#include "linkgame/levels/LevelData.h"
#include "linkgame/rules/Corners.h"
#include "linkgame/rules/Slide.h"

namespace twinpath::GameScene {

class SlotControl;
class SlotItem;

/// Judges links and draws them with their stars, and moves the board on after each pair.
class JudgeControl : public Component {
 public:
  enum class lineType { Horizontal, Vertical, Circle };

  /// At each deal: takes the layer's counters, or those of the record being resumed.
  void Init(SlotControl& board, std::shared_ptr<LevelData> level);

  // Links, lines and stars (JudgeControl.cpp)

  /// Whether a path joins the two cells; if so, `ltCornerPos` holds its corners.
  bool IsLink(const SlotItem& first, const SlotItem& second);
  /// The same, and shows the link for a moment.
  bool CheckLink(const SlotItem& first, const SlotItem& second);
  /// Where a cell of the board, or of the ring round it, is drawn.
  Vec2 GetSlotPos(int x, int y) const;
  Vec2 GetSlotPos(Cell cell) const { return GetSlotPos(cell.x, cell.y); }

  void DrawLinkLine(const SlotItem& first, const SlotItem& second, const Corners& corners);
  void HideLinkLine();
  bool IsHaveLineHint() const;

  /// One star from each cell of the last link's path.
  void DrawLinkStar(const SlotItem& first, const SlotItem& second);
  /// Scores a point now; the bar shows it when the star arrives.
  void CreateStar(int x, int y);
  void PushStar(Node& star) { stars_.Give(star); }
  void ClearStar() { stars_.GiveAll(); }
  /// Scores `count` seconds as stars from a world position. Gives the time over which they set out.
  float TimeFlyStar(Vec2 position, int count, Callback<> callback);

  // The board's motion (JudgeControlMotion.cpp)

  /// Counts a removed pair, refills and slides the board where that is due, and has it checked.
  void AnchorMove();
  /// False when the layer does not slide that way, or no tile can.
  bool SlotMoveUp() { return pLevel->up && SlotMove(SlideDirection::Up); }
  bool SlotMoveDown() { return pLevel->down && SlotMove(SlideDirection::Down); }
  bool SlotMoveLeft() { return pLevel->left && SlotMove(SlideDirection::Left); }
  bool SlotMoveRight() { return pLevel->right && SlotMove(SlideDirection::Right); }
  void SlotByMove(SlotItem& free, SlotItem& tile);
  void SwapSlot(SlotItem& a, SlotItem& b);
  void SwapSlotByPath(SlotItem& a, SlotItem& b);
  /// Shuffles until a pair can be linked.
  void RefreshSlot() { Shuffle(0); }

  void Bind(Fields& fields) override;

  Ref<Node> tfCellStar;
  Ref<Node> tfHCellLine, tfVCellLine, tfCCellLine;
  /// Where the stars fly.
  Ref<Node> tfStarPos;
  Ref<Node> circleParent, lineParent, starParent;
  Corners ltCornerPos;
  /// Pairs to go until the sliding starts.
  int nMoveNum = 0;
  /// The tiles left, except that those taken by hammers still count.
  int nResidueNum = 0;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Node& PopLine(lineType type);
  void DrawLineH(Vec2 p, Vec2 q);
  void DrawLineV(Vec2 p, Vec2 q);
  void DrawPos(Vec2 point);
  /// The sound of a star's arrival.
  void Twinkle();

  bool SlotMove(SlideDirection direction);
  void RecoverExamine(bool bmove);
  void RunFuncAnchorMove(bool bmove);
  void SlideOnce();
  void Shuffle(int pass);
  void EndShuffle();

  Ref<SlotControl> board_;
  std::shared_ptr<LevelData> pLevel;
  /// By `lineType`.
  std::array<NodePool, 3> lines_;
  NodePool stars_;
  Tween hideLine_;
  double nextTwinkle_ = 0;
  /// The order in which the next slide tries the directions.
  std::array<bool (JudgeControl::*)(), 4> ltFuncSlotItem{
      &JudgeControl::SlotMoveUp, &JudgeControl::SlotMoveDown, &JudgeControl::SlotMoveLeft,
      &JudgeControl::SlotMoveRight};
};

}  // namespace twinpath::GameScene

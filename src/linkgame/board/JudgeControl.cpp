/*
 * Checks whether two tiles link and shows the result as lines, dots and stars that carry points to
 * the score. `CheckLink` finds the path, draws it and starts the timer that clears it; the corners
 * pass between these steps in `ltCornerPos`. Lines and stars come from pools and go back there
 * after use. `Init` has to run first, since the path and all positions are taken from the board.
 */
#include "linkgame/board/JudgeControl.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/scene/Fields.h"
#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/events/CounterMgr.h"
#include "framework/registry/Global.h"
#include "framework/tweens/TweenMgr.h"
#include "linkgame/board/BoardSteps.h"
#include "linkgame/board/LinePieces.h"
#include "linkgame/board/SlotControl.h"
#include "linkgame/levels/RecordLevelMgr.h"
#include "linkgame/rules/Link.h"
#include "linkgame/rules/LinkPath.h"
#include "linkgame/scene/GameMain.h"
#include "linkgame/scene/ScoreStarProgress.h"

namespace twinpath::GameScene {
namespace {

constexpr float kLineSeconds = 0.3f;
/// How far the ring lies from the outermost cells, as a share of a cell and a star together. Below the board
/// it has to clear the tiles' lips.
constexpr float kRingDistance = 0.5f;
constexpr float kBottomRingDistance = 0.55f;

constexpr float kStarGrowSeconds = 0.3f;
constexpr float kStarFlightSeconds = 0.8f;

constexpr float kSecondsBetweenTwinkles = 0.2f;
constexpr int kMostBonusStars = 30;
constexpr Vec2 kBonusScatter{0, 100};
constexpr float kBonusFlightSeconds = 0.5f;
constexpr float kSecondsBetweenBonusStars = 0.02f;

ScoreStarProgress& Score() { return *Global::pMain()->pScore; }

}  // namespace

void JudgeControl::Bind(Fields& fields) {
  fields.Required("tfCellStar", tfCellStar);
  fields.Required("tfHCellLine", tfHCellLine);
  fields.Required("tfVCellLine", tfVCellLine);
  fields.Required("tfCCellLine", tfCCellLine);
  fields.Required("tfStarPos", tfStarPos);
  fields.Required("circleParent", circleParent);
  fields.Required("lineParent", lineParent);
  fields.Required("starParent", starParent);
}

void JudgeControl::OnCreate() {
  // These are only templates for the copies that are shown, so they stay hidden themselves.
  for (const auto& piece : {tfCellStar, tfHCellLine, tfVCellLine, tfCCellLine}) piece->SetActive(false);
  CounterMgr::Create({this, &JudgeControl::AnchorMove}, kAnchorMove, false);
}

void JudgeControl::OnDestroy() { CounterMgr::Clear(kAnchorMove); }

void JudgeControl::Init(SlotControl& board, std::shared_ptr<LevelData> level) {
  board_ = board;
  pLevel = std::move(level);
  // The counts of a resumed game take precedence over those that the level starts with.
  const RecordData* resumed = Global::pRecordMgr().Resumed();
  nMoveNum = resumed ? resumed->nMoveNum : pLevel->movenum;
  nResidueNum = resumed ? resumed->nResidueNum : pLevel->nUsableSlotCount;
}

bool JudgeControl::IsLink(const SlotItem& first, const SlotItem& second) {
  const std::optional<Corners> corners = FindLink(board_->ToGrid(), first.loc, second.loc);
  // Written on every call, even if the caller only wants the answer; without a link the corners go
  // back to their defaults.
  ltCornerPos = corners.value_or(Corners{});
  return corners.has_value();
}

bool JudgeControl::CheckLink(const SlotItem& first, const SlotItem& second) {
  if (!IsLink(first, second)) return false;
  // Clears the previous link and its timer first. That timer would otherwise go off early and take
  // the new line away.
  HideLinkLine();
  DrawLinkLine(first, second, ltCornerPos);
  DrawLinkStar(first, second);
  hideLine_ = TweenMgr::DelayCall(kLineSeconds, {this, &JudgeControl::HideLinkLine});
  return true;
}

// Also accepts cells just outside the board, where a path may run. These are clamped to the
// nearest cell and then pushed outwards: with cells 100 wide and stars 40 wide, x = -1 lies 70 to
// the left of column 0. Here x runs up to `row` and y up to `col`, and y counts downwards.
Vec2 JudgeControl::GetSlotPos(int x, int y) const {
  const ShapeData& shape = board_->Shape();
  const Vec2 span = tfCellStar->Size() + Vec2(shape.width, shape.height);
  Vec2 position = board_->PositionOf({std::clamp(x, 0, shape.row - 1), std::clamp(y, 0, shape.col - 1)});
  if (x < 0) position.x -= kRingDistance * span.x;
  if (x >= shape.row) position.x += kRingDistance * span.x;
  if (y < 0) position.y += kRingDistance * span.y;
  if (y >= shape.col) position.y -= kBottomRingDistance * span.y;
  return position;
}

void JudgeControl::DrawLinkLine(const SlotItem& first, const SlotItem& second, const Corners& corners) {
  const std::vector<Cell> points = PathPoints(first.loc, second.loc, corners);
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 from = GetSlotPos(points[i - 1]), to = GetSlotPos(points[i]);
    // Neighbouring points share a row or a column, and an equal y means a horizontal piece.
    points[i - 1].y == points[i].y ? DrawLineH(from, to) : DrawLineV(from, to);
  }
  for (const Cell corner : corners) DrawPos(GetSlotPos(corner));
}

Node& JudgeControl::PopLine(lineType type) {
  const auto index = static_cast<size_t>(type);
  // The order has to match the values of `lineType`, because the same index picks the template and
  // the pool.
  const std::array templates{tfHCellLine, tfVCellLine, tfCCellLine};
  return lines_[index].Take(*templates[index], type == lineType::Circle ? *circleParent : *lineParent);
}

void JudgeControl::DrawLineH(Vec2 p, Vec2 q) {
  LinePieces::PlaceHorizontal(PopLine(lineType::Horizontal), p, q);
}

void JudgeControl::DrawLineV(Vec2 p, Vec2 q) { LinePieces::PlaceVertical(PopLine(lineType::Vertical), p, q); }

void JudgeControl::DrawPos(Vec2 point) { LinePieces::PlaceDot(PopLine(lineType::Circle), point); }

void JudgeControl::HideLinkLine() {
  hideLine_.Kill();
  for (NodePool& pieces : lines_) pieces.GiveAll();
}

bool JudgeControl::IsHaveLineHint() const { return std::ranges::any_of(lines_, &NodePool::IsAnyShown); }

void JudgeControl::DrawLinkStar(const SlotItem& first, const SlotItem& second) {
  for (const Cell cell : PathCells(first.loc, second.loc, ltCornerPos)) CreateStar(cell.x, cell.y);
}

void JudgeControl::CreateStar(int x, int y) {
  Node& star = stars_.Take(*tfCellStar, *starParent);
  star.SetLocalPosition(GetSlotPos(x, y));
  star.SetScale(0);
  Tweens::ScaleTo(star, 1.f, kStarGrowSeconds).SetEase(Ease::OutBack);

  // The point is counted as the star is made, and the star keeps the total that includes it. If
  // the call returns 10, this star reports 11 when it lands.
  const int score = Score().ModifyScore(1) + 1;
  // The target is converted to the space of `starParent`, in which the star moves. The delay lets
  // the star grow fully first, so it lands after 1.1 s.
  Tweens::MoveTo(star, starParent->ToLocal(tfStarPos->WorldPosition()), kStarFlightSeconds)
      .SetDelay(kStarGrowSeconds)
      .SetEase(Ease::InOutQuad)
      .OnComplete(this, [this, score, star = Ref(star)] {
        Twinkle();
        Score().UpdateScore(score);
        PushStar(*star);
      });
}

void JudgeControl::Twinkle() {
  // Every sound that is asked for takes one of a few sources, so a flock of stars would silence all else.
  if (App().Time() < nextTwinkle_) return;
  // With bonus stars starting 0.02 s apart, only about one in ten is heard.
  nextTwinkle_ = App().Time() + kSecondsBetweenTwinkles;
  AudioMgr::I().PlaySound("star");
}

float JudgeControl::TimeFlyStar(Vec2 position, int count, Callback<> callback) {
  const Node& top = SceneMgr::tfTopRoot();
  const Vec2 from = top.ToLocal(position), to = top.ToLocal(tfStarPos->WorldPosition());
  const int before = Score().ModifyScore(count);
  // At least one star flies even for a count of 0, so that there is an arrival to run `callback`.
  const int stars = std::clamp(count, 1, kMostBonusStars);

  // The counter is shared, so that copies of this function count together. Flight times vary, so
  // the last arrival is found by counting and not by the order of launch.
  const auto onArrival = [=, this, arrived = std::make_shared<int>(0)] {
    Twinkle();
    // The division drops the remainder: 100 points on 30 stars show 3 for each, which makes 87
    // after 29 arrivals. The call without a number at the last arrival closes the gap.
    if (++*arrived < stars) return Score().UpdateScore(before + *arrived * (count / stars));
    Score().UpdateScore();
    callback();
  };
  // The middle point lies halfway across but already at the height of the target, which bends the
  // path into an arc.
  TweenMgr::BezierFlyerH(*tfCellStar, from, {(from.x + to.x) / 2, to.y}, to, stars, kBonusScatter,
                         kBonusFlightSeconds, kSecondsBetweenBonusStars, {this, onArrival});
  // Covers only the launches, 0.6 s for 30 stars. The flights take at least 0.5 s more, so
  // `callback` runs after this time has passed.
  return stars * kSecondsBetweenBonusStars;
}

}  // namespace twinpath::GameScene

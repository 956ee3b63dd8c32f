/*
 * On practice levels, draws the route that a failed link would have needed and opens a tooltip
 * chosen by whether the route is blocked. The copied pieces are kept in `ltLine` and the tooltip
 * in `pDialog`. `HideLinkLine` clears both, whether called by the timer, by the next failure or on
 * destruction.
 */
#include "linkgame/board/LinkFailControl.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/TooltipDialog.h"
#include "framework/registry/Global.h"
#include "framework/tweens/TweenMgr.h"
#include "linkgame/board/JudgeControl.h"
#include "linkgame/board/LinePieces.h"
#include "linkgame/board/SlotControl.h"
#include "linkgame/levels/LevelMgr.h"
#include "linkgame/rules/FailedRoute.h"
#include "linkgame/scene/GameMain.h"

namespace twinpath::GameScene {
namespace {

constexpr std::string_view kHideId = "Sequence_HideLinkLine";
constexpr float kSecondsShown = 2;
constexpr int kFewestTurnsToNumber = 2;

Vec2 PositionOf(Cell cell) { return Global::pMain()->pJudgeCtrl->GetSlotPos(cell); }

Vec2 GetErrorPos(Cell a, Cell b) { return Lerp(PositionOf(a), PositionOf(b), 0.5f); }

}  // namespace

void LinkFailControl::Bind(Fields& fields) {
  fields.Required("tfCellLineH", tfCellLineH);
  fields.Required("tfCellLineV", tfCellLineV);
  fields.Required("tfCellCircle", tfCellCircle);
  fields.Required("tfCellError", tfCellError);
  fields.Required("circleParent", circleParent);
  fields.Required("lineParent", lineParent);
}

bool LinkFailControl::IsCanDraw() const { return Global::pLevel().IsPracticeLevel(); }

bool LinkFailControl::DrawLinkFail(const SlotItem& first, const SlotItem& second) {
  if (!IsCanDraw()) return false;
  // Also ends the earlier timer, which would otherwise take the new route away too soon.
  HideLinkLine();
  const auto route = ExplainFailedLink(Global::pMain()->pSlotCtrl->ToGrid(), first.loc, second.loc);
  if (!route) return false;
  pDialog = Global::CreateToolTipDialog(route->blocked ? "Teacher7" : "Teacher8");
  DrawPaths(route->points);
  TweenMgr::DelayCall(kSecondsShown, {this, &LinkFailControl::HideLinkLine}).SetId(kHideId);
  return true;
}

// Both members are emptied before their contents are destroyed or closed, so a repeated call finds
// nothing to do.
void LinkFailControl::HideLinkLine() {
  Tweens::Kill(kHideId);
  for (const auto& piece : std::exchange(ltLine, {})) {
    if (piece) piece->Destroy();
  }
  if (pDialog) std::exchange(pDialog, nullptr)->Close();
}

// Goes backwards to count turns from the first tile. Four points give two turns, with 1 at
// `points[2]` and 2 at `points[1]`; three points give a single dot without a number.
void LinkFailControl::DrawPaths(const std::vector<Cell>& points) {
  const int last = std::ssize(points) - 1;
  for (int i = last; i > 0; --i) DrawLineOne(points[i], points[i - 1]);
  const int turns = last - 1;
  for (int turn = 1; turn <= turns; ++turn)
    DrawPos(points[last - turn], turns >= kFewestTurnsToNumber ? turn : 0);
  DrawError(points);
}

// Neighbouring points must share a column or a row, as a horizontal piece takes its height from
// `p` alone.
void LinkFailControl::DrawLineOne(Cell p, Cell q) {
  if (p.x == q.x) {
    LinePieces::PlaceVertical(PopLineV(), PositionOf(p), PositionOf(q));
  } else {
    LinePieces::PlaceHorizontal(PopLineH(), PositionOf(p), PositionOf(q));
  }
}

void LinkFailControl::DrawPos(Cell point, int number) {
  Node& dot = PopCircle();
  dot.Child("Text").Get<Text>().SetText(number > 0 ? std::to_string(number) : "");
  LinePieces::PlaceDot(dot, PositionOf(point));
}

// Needs at least two points. The mark lies halfway along a middle stretch: between `points[1]` and
// `points[2]` of four, or `points[0]` and `points[1]` of three.
void LinkFailControl::DrawError(const std::vector<Cell>& points) {
  const size_t middle = points.size() / 2;
  LinePieces::PlaceDot(Pop(*tfCellError, *circleParent), GetErrorPos(points[middle - 1], points[middle]));
}

Node& LinkFailControl::Pop(Node& original, Node& parent) {
  Node& copy = *ltLine.emplace_back(original.CopyTo(parent));
  copy.SetActive(true);
  return copy;
}

}  // namespace twinpath::GameScene

/*
 * Runs the chain on the track: balls are added at the back, moved on, popped in pairs and rolled
 * back over the gaps. Two latches in CounterMgr order the steps: one counts the balls that are
 * popping, the other those that are rolling back. When a tapped pair has popped, the gaps close
 * and the status becomes Anchor; when the rolling ends it becomes Check, which may pop more pairs.
 * This repeats until no gap is left to roll over.
 */
#include "minigames/zuma/SlotControl.h"

#include <algorithm>
#include <utility>

#include "engine/core/Format.h"
#include "framework/events/CounterMgr.h"
#include "framework/extend/ListExtend.h"
#include "minigames/zuma/Chain.h"
#include "minigames/zuma/DataMgr.h"

namespace twinpath::GameZuma {
namespace {

constexpr std::string_view kPopping = "Eliminate";
constexpr std::string_view kRolling = "RunPath";
constexpr std::string_view kComboPopup = "ShowCombo";
constexpr float kPopSeconds = 0.2f;
constexpr float kComboScale = 1.2f;
constexpr float kComboSeconds = 0.3f;

bool IsRunning(std::string_view latch) { return CounterMgr::Count(latch) > 0; }

}  // namespace

void SlotControl::Bind(Fields& fields) {
  PairBoard::Bind(fields);
  fields.Required("tfEndPos", tfEndPos);
  fields.Required("pLine", pLine);
  fields.Required("tfCombo", tfCombo);
  fields.Required("textCombo", textCombo);
}

void SlotControl::OnCreate() {
  PairBoard::OnCreate();
  size = pCell->GetNode().Size();
  tfCombo->SetActive(false);
}

// DataMgr must have its track and atlas before this runs, as both are read here.
void SlotControl::SetUp() {
  // The last game may have ended with either of them still counting.
  CounterMgr::Clear(kPopping);
  CounterMgr::Clear(kRolling);
  ClearSelection();

  const DataMgr& data = DataMgr::I();
  rectStart = RectAt(data.track.front());
  pLine->ClearPoints();
  for (const Vec2 point : data.track) pLine->AddVector2Point(point);
  pLine->SetDirty();
  tfEndPos->SetLocalPosition(data.track.back());

  ayKind = data.atlas.GetIndexs();
  ListExtend::SortR(ayKind);
}

void SlotControl::CheckGenerate() {
  if (!ltSlot.empty() && !RectAt(ltSlot.back()->GetNode().LocalPosition()).Intersect(rectStart).IsEmpty())
    return;
  SlotItem& ball = *ltSlot.emplace_back(TakeItem());
  ball.StartOnTrack();
  // Draws from the first nKindAddCount kinds, so a higher count adds new kinds and keeps the old
  // ones.
  ball.nKind = ayKind.at(MMath::Random(DataMgr::I().nKindAddCount));
  ball.Show();
}

void SlotControl::MoveBalls(float seconds) {
  const float step = DataMgr::I().fSpeed * seconds;
  for (const Ref<SlotItem>& ball : ltSlot) ball->Advance(step);
}

void SlotControl::RemovePair(SlotItem& first, SlotItem& second) {
  nCombo = 0;
  const auto rollBack = [this] {
    CloseGaps();
    Game().SetGameStatus(GameStatus::Anchor);
  };
  // A pair tapped while others still pop joins the running latch, and the callback already set
  // there closes the gaps of them all.
  if (!IsRunning(kPopping)) CounterMgr::Create({this, rollBack}, kPopping);
  Remove(first);
  Remove(second);
  DataMgr::I().AddEliminateCount();
}

void SlotControl::Remove(SlotItem& ball) {
  // A combo can take the ball that the player has just chosen.
  if (std::ranges::count(ltSlotSelect, Ref(ball)) > 0) ClearSelection();
  ball.kStatus = SlotStatus::Eliminate;
  CounterMgr::Add(kPopping);
  PopOut(ball, kPopSeconds).OnComplete(this, [this, ball = Ref(ball)] {
    // Once the game has ended the latch is not counted down, so no roll-back starts.
    if (Game().HasEnded()) return;
    ball->GetNode().SetActive(false);
    CounterMgr::Del(kPopping);
  });
}

void SlotControl::CloseGaps() {
  std::vector<bool> removed;
  for (const Ref<SlotItem>& ball : ltSlot) removed.push_back(ball->kStatus == SlotStatus::Eliminate);
  // Must come before the loop, which takes the marked balls out.
  ltSlotEliminate = JointsOf(removed);

  for (size_t place = 0; place < ltSlot.size();) {
    SlotItem& ball = *ltSlot[place];
    if (ball.kStatus != SlotStatus::Eliminate) {
      ++place;
      continue;
    }
    // Each ball takes over the place of the one behind it, starting from the front, so that it
    // reads that place before the ball behind gets a new one. The last of them takes the popped
    // ball's place, which is why the erase comes after.
    for (size_t ahead = 0; ahead < place; ++ahead) ltSlot[ahead]->SetRetreatPath(*ltSlot[ahead + 1]);
    ltSlot.erase(ltSlot.begin() + place);
    ball.kStatus = SlotStatus::Stop;
    ReturnItem(ball);
  }
}

void SlotControl::RollBack() {
  if (IsRunning(kRolling)) return;  // back from a pause
  CounterMgr::Create({this, [this] { Game().SetGameStatus(GameStatus::Check); }}, kRolling);
  for (const Ref<SlotItem>& ball : ltSlot) {
    if (ball->ayRetreatPos.empty()) continue;
    CounterMgr::Add(kRolling);
    ball->RunPath().OnComplete(this, [] { CounterMgr::Del(kRolling); });
  }
  // With no ball to roll, there is no tween whose end could count the latch down.
  CounterMgr::Finish(kRolling);
}

void SlotControl::CheckRetreatCombo() {
  if (IsRunning(kPopping)) return;  // back from a pause
  std::vector<int> kinds;
  for (const Ref<SlotItem>& ball : ltSlot) kinds.push_back(ball->nKind);
  const std::vector<int> matches = MatchingJoints(kinds, std::exchange(ltSlotEliminate, {}));

  // A round raises the combo by one, however many pairs it pops.
  _bComboShow = !matches.empty();
  if (_bComboShow) ++nCombo;
  CounterMgr::Create({this, &SlotControl::EndCombo}, kPopping);
  for (const int joint : matches) {
    Remove(*ltSlot[joint]);
    Remove(*ltSlot[joint + 1]);
  }
  CounterMgr::Finish(kPopping);
}

void SlotControl::EndCombo() {
  if (_bComboShow) ShowCombo();
  CloseGaps();
  // If only balls at the very front popped, there is no joint and nothing to roll back, so the
  // chain moves on at once.
  Game().SetGameStatus(ltSlotEliminate.empty() ? GameStatus::Playing : GameStatus::Anchor);
}

void SlotControl::ShowCombo() {
  textCombo->SetText(Format(" x {0}", nCombo));
  Tweens::Kill(kComboPopup);
  tfCombo->SetActive(true);
  TweenMgr::ScaleMaxToMin(*tfCombo, kComboScale, 1, kComboSeconds)
      .SetId(kComboPopup)
      .OnComplete(this, [this] { tfCombo->SetActive(false); });
}

}  // namespace twinpath::GameZuma

/*
 * Turns taps into selections, links and removals, and finds the pair that a hint shows. The first
 * tap frames a tile, and a second one on the same kind leads to `JudgetLink`, which holds the game
 * in `Waiting` while it decides. A failed link returns to `Playing` at once; a good one goes to
 * `EliminateLinkSlot_`, which the magic stick uses as well. `ltSlotHint` keeps the last pair
 * found, for showing it and for switching it off.
 */
#include <algorithm>

#include "engine/animation/Animator.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/CounterMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/events/Events.h"
#include "framework/registry/Global.h"
#include "framework/tweens/TweenMgr.h"
#include "linkgame/board/BoardSteps.h"
#include "linkgame/board/JudgeControl.h"
#include "linkgame/board/LinkFailControl.h"
#include "linkgame/board/SlotControl.h"
#include "linkgame/levels/LevelMgr.h"
#include "linkgame/rules/Hint.h"
#include "linkgame/scene/GameMain.h"
#include "playerdata/records/DB.h"

namespace twinpath::GameScene {
namespace {

constexpr std::string_view kCoverAgainId = "Tweener_DelayCall_OpenBlindfold";
constexpr float kSecondsUncovered = 0.3f;
constexpr std::string_view kAutoHintId = "AutoLinkHintOpen";
constexpr float kSecondsToAutoHint = 3;

}  // namespace

void SlotControl::ClickBtnSlot(SlotItem& cell) {
  GameMain& game = *Global::pMain();
  if (!game.IsPlaying() || cell.IsEmty()) return;
  AudioMgr::I().PlaySound("block");
  // A tap that selects nothing new still restarts the three seconds before a practice level's
  // hint.
  AutoLinkHintOpen();
  pLinkFailCtrl->HideLinkLine();
  game.PlayTimer();

  // The tile is held apart from the list, since `ClearSlotSelect` empties the list before the link
  // is judged.
  const Ref<SlotItem> first = ltSlotSelect.empty() ? nullptr : ltSlotSelect.front();
  if (first == &cell) return;
  if (first && first->nKind == cell.nKind) {
    AddSlotSelect(cell);
    DispatcherMgr::Emit(Events::kTutorialsTouchSlot);
    // The selection must be empty by now: after a failed link, `coverAgain` leaves selected tiles
    // uncovered.
    ClearSlotSelect();
    return JudgetLink(*first, cell);
  }
  if (first) pLinkFailCtrl->DrawKindDifferent(*first, cell);
  ClearSlotSelect();
  AddSlotSelect(cell);
}

void SlotControl::AddSlotSelect(SlotItem& cell) {
  // The size before the push picks the frame: 0 for the first tile, 1 for the second.
  Node& frame = *showSelects.at(ltSlotSelect.size());
  cell.CloseBlindfold();
  ltSlotSelect.push_back(cell);
  // The frame's glow lies over the neighbours.
  cell.GetNode().BringToFront();
  frame.SetParent(cell.GetNode(), false);
  frame.SetActive(true);
}

void SlotControl::ClearSlotSelect() {
  for (const auto& frame : showSelects) frame->SetActive(false);
  for (const auto& tile : std::exchange(ltSlotSelect, {})) tile->OpenBlindfold();
}

void SlotControl::JudgetLink(SlotItem& first, SlotItem& second) {
  // An earlier pair still waiting for its covers gets them now. Done any later, this could cover
  // the tiles that are opened below.
  Tweens::Kill(kCoverAgainId, true);
  Global::pMain()->SetGameStatus(GameStatus::Waiting);
  first.CloseBlindfold();
  second.CloseBlindfold();
  if (pJudgeCtrl->CheckLink(first, second)) {
    EliminateLinkSlot_(first, second);
  } else {
    ShowFailedLink(first, second);
  }
}

void SlotControl::ShowFailedLink(SlotItem& first, SlotItem& second) {
  if (pLinkFailCtrl->DrawLinkFail(first, second)) {
    ShowHintPair(false);
    pJudgeCtrl->HideLinkLine();
  }
  animatorShake->Play("wrong");
  AudioMgr::I().PlaySound("failConnection");
  Global::pMain()->SetGameStatus(GameStatus::Playing);

  // A tile tapped again within the 0.3 seconds is selected by then and stays open.
  const auto coverAgain = [this, tiles = Slots{first, second}] {
    for (const auto& tile : tiles) {
      if (std::ranges::count(ltSlotSelect, tile) == 0) tile->OpenBlindfold();
    }
  };
  TweenMgr::DelayCall(kSecondsUncovered, {this, coverAgain}).SetId(kCoverAgainId);
}

void SlotControl::EliminateLinkSlot_(SlotItem& first, SlotItem& second) {
  CounterMgr::Init(kAnchorMove);
  // Both tiles leave the kind lists before a prop fires, or a hammer could aim at one that is
  // already going.
  for (SlotItem* tile : {&first, &second}) RemoveSlotKind(*tile);
  for (SlotItem* tile : {&first, &second}) tile->Eliminate();
  // The latch is held meanwhile: a prop that finds nothing to do must not move the board on its own.
  CounterMgr::Add(kAnchorMove);
  for (SlotItem* tile : {&first, &second}) tile->TriggerGameProp();
  // Without props the count falls from 1 to 0 here. A hammer in flight has added its own, so the
  // latch stays held until it strikes.
  CounterMgr::Del(kAnchorMove);
  DispatcherMgr::Emit(Events::kAnimationHintReset);
  DB::AchUser().Pool().ModifyInt("sumEliminate", 1);
}

bool SlotControl::CheckSlotHint() {
  // The old pair is switched off while the list still names it. When no pair is found the list is
  // left empty, and `SetLinkHint` will search again.
  ShowHintPair(false);
  const std::optional<LinkHint> hint = FindHint(ReadGrid(), ReadKindIndex());
  ltSlotHint = hint ? Slots{Slot(hint->first), Slot(hint->second)} : Slots{};
  ltCornerPos = hint ? hint->corners : Corners{};
  return hint.has_value();
}

void SlotControl::SetLinkHint() {
  // While the board moves, the pair that it holds is out of date.
  if (!Global::pMain()->IsPlaying() || pJudgeCtrl->IsHaveLineHint()) return;
  if (ltSlotHint.empty() && !CheckSlotHint()) return;
  ShowHintPair(true);
  pJudgeCtrl->DrawLinkLine(*ltSlotHint[0], *ltSlotHint[1], ltCornerPos);
}

void SlotControl::ShowHintPair(bool show) {
  for (const auto& tile : ltSlotHint) tile->ShowHint(show);
}

void SlotControl::AutoLinkHintOpen() {
  // The old wait ends before the level is checked, so one begun on a practice level does not run
  // on into another.
  Tweens::Kill(kAutoHintId);
  if (!Global::pLevel().IsPracticeLevel()) return;
  TweenMgr::DelayCall(kSecondsToAutoHint, {this, &SlotControl::SetLinkHint}).SetId(kAutoHintId);
}

}  // namespace twinpath::GameScene

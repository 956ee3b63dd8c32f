/*
 * Carries the board from a removed pair to its next check, and shuffles it when asked. After a
 * pair the counters go down, a due refill comes first, then at most one slide, and the status
 * turns to Check at the end. Each stage starts the next through a callback or a scheduled step.
 * The cells change places in `ltSlots` at once, while the tweens only catch up on screen.
 */
#include <algorithm>
#include <cmath>

#include "framework/audio/AudioMgr.h"
#include "framework/extend/ListExtend.h"
#include "framework/registry/Global.h"
#include "linkgame/board/BoardSteps.h"
#include "linkgame/board/JudgeControl.h"
#include "linkgame/board/SlotControl.h"
#include "linkgame/levels/GameChance.h"
#include "linkgame/rules/Shuffle.h"
#include "linkgame/scene/GameMain.h"
#include "linkgame/scene/TimeProgress.h"
#include "mainscreen/rewards/tasks/TaskMgr.h"

namespace twinpath::GameScene {
namespace {

constexpr int kTilesInPair = 2;
constexpr float kSecondsBeforeSlide = 0.3f;
constexpr float kSlideSeconds = 0.25f;
// A little longer than `kSlideSeconds`, so that the tiles have arrived when the board is checked.
constexpr float kSecondsFromSlideToCheck = 0.26f;
constexpr float kShuffleSeconds = 1;
/// How far two tiles swing out to pass each other.
constexpr float kSwerve = 100;

void HaveBoardChecked() { Global::pMain()->SetGameStatus(GameStatus::Check); }

}  // namespace

// With `nMoveNum` at 3, the first two pairs leave 2 and 1, and the third brings 0 and may slide.
// It then stays at 0, so later pairs may slide too.
void JudgeControl::AnchorMove() {
  if (nResidueNum > 0) nResidueNum -= kTilesInPair;
  if (nMoveNum > 0) --nMoveNum;
  Global::pTask().ModifyTaskTemValue(ExternalTask::TaskType::Block, kTilesInPair);

  const bool slides = pLevel->IsSlideLv() && nResidueNum >= kFewestTilesToSlide && nMoveNum <= 0;
  if (slides) ListExtend::SortR(ltFuncSlotItem);
  RecoverExamine(slides);
}

// Whether to slide was settled before the refill, so the new tiles have no say in it.
void JudgeControl::RecoverExamine(bool bmove) {
  if (!pLevel->ModifyRecover()) return RunFuncAnchorMove(bmove);
  board_->RecoverKinds({this, [this, bmove] { RunFuncAnchorMove(bmove); }});
}

void JudgeControl::RunFuncAnchorMove(bool bmove) {
  if (!bmove) return HaveBoardChecked();
  ScheduleBoardStep(kSecondsBeforeSlide, {this, &JudgeControl::SlideOnce});
}

// A direction that is barred or moves nothing gives false, and the next one is tried. The check is
// scheduled even if none moves, or the turn would never end.
void JudgeControl::SlideOnce() {
  for (const auto slide : ltFuncSlotItem) {
    if ((this->*slide)()) break;
  }
  ScheduleBoardStep(kSecondsFromSlideToCheck, {this, HaveBoardChecked});
}

bool JudgeControl::SlotMove(SlideDirection direction) {
  Grid grid = board_->ToGrid();
  const std::vector<TileMove> moves = Slide(grid, direction);
  // Each move looks its cells up afresh, because the moves before it may have changed which cell
  // lies there.
  for (const auto [from, to] : moves) SlotByMove(board_->Slot(to), board_->Slot(from));
  return !moves.empty();
}

void JudgeControl::SlotByMove(SlotItem& free, SlotItem& tile) {
  // What is left of a removed tile would jump along with its cell.
  free.FinishRemoval();
  SwapSlot(free, tile);
  free.GetNode().SetLocalPosition(GetSlotPos(free.loc));
  Tweens::MoveTo(tile.GetNode(), GetSlotPos(tile.loc), kSlideSeconds).SetEase(Ease::Linear);
}

// The index in `ltSlots` and `loc` must change together, since `Slot` finds a cell by its index.
// Both cells must be on the board.
void JudgeControl::SwapSlot(SlotItem& a, SlotItem& b) {
  SlotControl::Slots& cells = board_->ltSlots;
  std::iter_swap(std::ranges::find(cells, &a), std::ranges::find(cells, &b));
  std::swap(a.loc, b.loc);
}

void JudgeControl::SwapSlotByPath(SlotItem& a, SlotItem& b) {
  const Vec2 pa = GetSlotPos(a.loc), pb = GetSlotPos(b.loc);
  // The swerve runs across the longer distance. Tiles 300 apart in x and level in y swing by 100
  // in y, one to each side.
  const Vec2 swerve = std::abs(pb.x - pa.x) < std::abs(pb.y - pa.y) ? Vec2(kSwerve, 0) : Vec2(0, kSwerve);
  const auto fly = [](Node& node, std::vector<Vec2> way) {
    Tweens::KillOf(node);
    Tweens::Path(node, std::move(way), kShuffleSeconds, PathType::CatmullRom).SetEase(Ease::InOutQuad);
  };
  fly(a.GetNode(), {pa + swerve, pb});
  fly(b.GetNode(), {pb - swerve, pa});
  SwapSlot(a, b);
}

// Each pass waits for its flight to end, then looks for a pair and starts another pass if there is
// none. Without swaps the shuffle ends, unless `CheckWin` has taken over the empty board.
void JudgeControl::Shuffle(int pass) {
  GameMain& game = *Global::pMain();
  game.SetGameStatus(GameStatus::Waiting);
  game.pTimer->Pause();
  for (const auto& cell : board_->ltSlots) cell->FinishRemoval();

  const std::vector<CellPair> swaps = ChooseSwapsForPass(board_->ToGrid(), pass, GameChance);
  if (swaps.empty()) {
    if (!board_->CheckWin()) EndShuffle();
    return;
  }
  AudioMgr::I().PlaySound("shuffle");
  for (const auto [first, second] : swaps) SwapSlotByPath(board_->Slot(first), board_->Slot(second));
  const auto settle = [this, pass] { board_->CheckSlotHint() ? EndShuffle() : Shuffle(pass + 1); };
  ScheduleBoardStep(kShuffleSeconds, {this, settle});
}

void JudgeControl::EndShuffle() {
  Global::pMain()->SetGameStatus(GameStatus::Playing);
  Global::pMain()->ResumeClock();
}

}  // namespace twinpath::GameScene

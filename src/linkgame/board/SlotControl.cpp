/*
 * Keeps the cells of the board and the views of them that the rules read, and ends a layer once it
 * is empty. `ltSlots` holds the cells by place and `dictSlots` the tiles by kind, so a tile that
 * goes must leave its kind list as well as turn empty. Cells out of use wait in a pool. An empty
 * board leads through `CheckWin` to `NextLayer_`, which goes on to another layer or pays out the
 * remaining seconds.
 */
#include "linkgame/board/SlotControl.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/animation/AnimationControl.h"
#include "framework/animation/ParticleSystemControl.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/registry/Global.h"
#include "framework/tweens/TweenMgr.h"
#include "linkgame/board/BoardSteps.h"
#include "linkgame/board/JudgeControl.h"
#include "linkgame/board/LinkFailControl.h"
#include "linkgame/levels/LevelMgr.h"
#include "linkgame/levels/RecordLevelMgr.h"
#include "linkgame/props/MenuControl.h"
#include "linkgame/scene/GameMain.h"
#include "linkgame/scene/TimeProgress.h"

namespace twinpath::GameScene {
namespace {

constexpr float kSpreadSeconds = 0.45f;
constexpr float kSecondsToNextLayer = 1;

}  // namespace

void SlotControl::Bind(Fields& fields) {
  fields.Required("pJudgeCtrl", pJudgeCtrl);
  fields.Required("pSlotItem", pSlotItem);
  fields.Required("tfSelect", tfSelect);
  fields.Required("tfAniLayer", tfAniLayer);
  fields.Required("tfCentent", tfCentent);
  fields.Required("tfShade", tfShade);
  fields.Required("animatorShake", animatorShake);
  fields.Required("pAniCtrlHammer", pAniCtrlHammer);
  fields.Required("pParticleMagicStick", pParticleMagicStick);
  fields.Required("pParticleSparks", pParticleSparks);
  fields.Required("pLinkFailCtrl", pLinkFailCtrl);
}

// The template is gone after this, so only the two copies in `showSelects` may be used.
void SlotControl::OnCreate() {
  for (Ref<Node>& frame : showSelects) frame = tfSelect->CopyTo(*tfSelect->Parent());
  tfSelect->Destroy();
}

// `row` is the number of cells across and `col` the number down. With 4 across and a width of 80,
// x runs from -120 to 120. Cell rows count downwards while positions grow upwards, hence the
// reversed y.
Vec2 SlotControl::PositionOf(Cell cell) const {
  const ShapeData& shape = Shape();
  return Vec2(cell.x - (shape.row - 1) * 0.5f, (shape.col - 1) * 0.5f - cell.y) *
         Vec2(shape.width, shape.height);
}

const Grid& SlotControl::ReadGrid() const {
  if (grid_.Width() != Shape().row || grid_.Height() != Shape().col) grid_ = Grid(Shape().row, Shape().col);
  for (int i = 0; i < grid_.Size(); ++i) {
    const SlotItem& cell = *ltSlots.at(i);
    // A stone is tested for first, so it stays an obstacle even if its cell also counts as empty.
    grid_.Set(grid_.CellAt(i), cell.IsMoveBlock() ? Grid::kStone : cell.IsEmty() ? Grid::kEmpty : cell.nKind);
  }
  return grid_;
}

// A rectangle of 600 by 800 for 8 by 10 cells allows 75 and 80; with `max` at 90 the cells become
// 75 square. The result is written into the level's shape, which the other methods read.
void SlotControl::SetShapeWithHeight(int max) {
  ShapeData& shape = *pLevel->shape;
  const Vec2Int fitting(GetNode().Size() / Vec2(shape.row, shape.col));
  shape.width = shape.height = std::min({max, fitting.x, fitting.y});
}

SlotItem& SlotControl::PopSlotItem(SlotType type) {
  if (skPoolSlots.empty()) {
    SlotItem& made = CopyOf(*pSlotItem, *tfCentent);
    // Added only when a cell is made, so a cell that comes back from the pool does not answer a
    // tap twice.
    made.GetNode().Get<Button>().onClick.Add(this, [this, cell = Ref(made)] { ClickBtnSlot(*cell); });
    skPoolSlots.push_back(made);
  }
  SlotItem& cell = *skPoolSlots.front();
  skPoolSlots.pop_front();

  cell.GetNode().SetLocalPosition({});
  cell.GetNode().SetScale(1);
  cell.SetGray(false);
  cell.SetType(type);
  cell.SetKind(0);
  cell.image->SetSprite(nullptr);
  cell.SetSize(Shape().width, Shape().height);
  return cell;
}

void SlotControl::PushSlotItem(SlotItem& cell) {
  cell.GetNode().SetActive(false);
  cell.RestartData();
  skPoolSlots.push_back(cell);
}

// Reverses the index sum in `Slot`: with 8 across, index 19 becomes (3, 2), and 3 + 2 * 8 is 19
// again. Running tweens are ended first, or they would pull the cells away from their new places.
void SlotControl::SetSlotLoc_() {
  for (int index = 0; index < std::ssize(ltSlots); ++index) {
    SlotItem& cell = *ltSlots[index];
    cell.loc = {index % Shape().row, index / Shape().row};
    Tweens::KillOf(cell.GetNode());
    cell.GetNode().SetLocalPosition(PositionOf(cell.loc));
    cell.GetNode().SetScale(1);
  }
}

// The tweens run from the middle to where each cell stands now, so `SetSlotLoc_` has to come
// first.
float SlotControl::SetSlotLocAni_() {
  for (const auto& cell : ltSlots) {
    if (cell->GetNode().IsActive()) Tweens::MoveTo(cell->GetNode(), {}, kSpreadSeconds).From();
  }
  const ShapeData& shape = Shape();
  tfShade->SetActive(true);
  Tweens::KillOf(*tfShade);
  Tweens::SizeDeltaTo(*tfShade, Vec2(shape.row * shape.width, shape.col * shape.height), kSpreadSeconds);
  return kSpreadSeconds;
}

void SlotControl::SetDictSlots_() {
  dictSlots.clear();
  for (const auto& cell : ltSlots) {
    if (!cell->IsEmty()) AddSlotKind(*cell);
  }
}

// Adds an empty list for a kind not met before. That can move the other lists in memory, so a
// reference holds only until the next new kind.
SlotControl::Slots& SlotControl::TilesOfKind(int kind) {
  const auto found = std::ranges::find(dictSlots, kind, &KindList::kind);
  return found != dictSlots.end() ? found->tiles : dictSlots.emplace_back(KindList{kind, {}}).tiles;
}

void SlotControl::AddSlotKind(SlotItem& cell) { TilesOfKind(cell.nKind).push_back(cell); }

void SlotControl::RemoveSlotKind(SlotItem& cell) {
  cell.SetEmty();
  // Until the next bomb comes, the stick would be spent on nothing.
  if (pCurBoomSlot == &cell) Global::pMain()->pMenuCtrl->pPropMagicStick->SetLock(true);
  // The list is looked up after the cell was emptied, which relies on `SetEmty` leaving `nKind` as
  // it was.
  std::erase(TilesOfKind(cell.nKind), &cell);
}

// Entry `i` belongs to `dictSlots[i]`. A kind whose tiles are all gone keeps its place with an
// empty entry until the lists are rebuilt.
const KindIndex& SlotControl::ReadKindIndex() const {
  kindIndex_.resize(dictSlots.size());
  for (size_t i = 0; i < dictSlots.size(); ++i) {
    kindIndex_[i].clear();
    for (const auto& tile : dictSlots[i].tiles) kindIndex_[i].push_back(tile->loc);
  }
  return kindIndex_;
}

SlotControl::Slots SlotControl::TilesWhere(bool (*test)(const SlotItem&)) const {
  Slots tiles;
  for (const auto& cell : ltSlots) {
    if (!cell->IsEmty() && test(*cell)) tiles.push_back(cell);
  }
  return tiles;
}

bool SlotControl::IsNotEmtyKinds() const {
  return std::ranges::any_of(ltSlots, [](const auto& cell) { return !cell->IsEmty(); });
}

// True also when the win is only put off, so a caller must then leave the status and the clock
// alone.
bool SlotControl::CheckWin() {
  // The very first level ends with its tutorial.
  if (Global::pLevel().IsNormalLevel(0) || IsNotEmtyKinds()) return false;
  GameMain& game = *Global::pMain();
  // The board may come to be empty behind the pause dialog, by hammers or by being resumed so. The win then
  // waits for the player, who may yet restart or leave.
  if (!game.IsInFront()) {
    game.SetGameStatus(GameStatus::Waiting);
    // Tries again in a later step, and goes on doing so until the game is in front or the board
    // has tiles again.
    ScheduleBoardStep(0, {this, [this] { CheckWin(); }});
    return true;
  }
  SceneMgr::OpenWaiting(-1, -1);
  game.SetGameStatus(GameStatus::Win);
  game.pTimer->Pause();
  ScheduleBoardStep(kSecondsToNextLayer, {this, &SlotControl::NextLayer_});
  return true;
}

void SlotControl::NextLayer_() {
  GameMain& game = *Global::pMain();
  LevelMgr& levels = Global::pLevel();
  // Layers count from 0: with three of them, 1 and 2 lead to another deal, and 3 ends the level.
  if (++levels.nCurLayer < levels.nMaxLayer) {
    SceneMgr::CloseWaiting();
    return game.NextLayer(true);
  }

  // The last record is the one before the bonus, or resuming would earn the seconds twice.
  Global::pRecordMgr().SaveData();
  Global::pRecordMgr().isCanSave = false;

  TimeProgress& clock = *game.pTimer;
  const int seconds = clock.Time();
  if (levels.IsNormalLevel(1) || seconds <= 0) return game.NextLevel();
  const float stagger =
      pJudgeCtrl->TimeFlyStar(clock.GetNode().WorldPosition(), seconds, {&game, &GameMain::NextLevel});
  // The clock runs down to 0 over the time in which the stars set out, so the seconds seem to turn
  // into stars. `NextLevel` is left to the callback given to `TimeFlyStar`.
  TweenMgr::NumberTo(stagger, static_cast<float>(seconds), 0.f, {&clock, &TimeProgress::UpdateTime});
}

}  // namespace twinpath::GameScene

/*
 * Builds a level's board and refills it during play. `Init` clears the old board, takes one cell
 * for each entry of the shape, and fills them from a saved record or a fresh deal. Both ways end
 * in `SetSlotCustomized`, whose result is the delay before `OnDealt` starts play. Bombs, covers
 * and hammers come after the tiles, because they are laid on tiles that are already in place.
 * `RecoverKinds` works on a board in play and adds its tiles one by one.
 */
#include "engine/data/Serial.h"
#include "framework/audio/AudioMgr.h"
#include "framework/extend/ListExtend.h"
#include "framework/extend/TransformExtend.h"
#include "framework/loading/LoadMgr.h"
#include "framework/logging/MDebug.h"
#include "framework/registry/Global.h"
#include "linkgame/board/BoardSteps.h"
#include "linkgame/board/JudgeControl.h"
#include "linkgame/board/SlotControl.h"
#include "linkgame/levels/GameChance.h"
#include "linkgame/levels/LevelMgr.h"
#include "linkgame/levels/LevelTables.h"
#include "linkgame/levels/RecordLevelMgr.h"
#include "linkgame/props/MenuControl.h"
#include "linkgame/rules/Deal.h"
#include "linkgame/rules/Kind.h"
#include "linkgame/scene/GameMain.h"
#include "linkgame/tutorials/TutorialsControl.h"

namespace twinpath::GameScene {
namespace {

constexpr int kLargestCell = 110;
constexpr int kLargestCellOfFirstLevel = 100;

/// The first number of a level's `props`.
constexpr int kPropsAtTheDeal = 0;
constexpr int kPropsOneByOne = 1;

constexpr float kSecondsBeforeRefill = 0.5f;
constexpr float kSecondsBetweenNewTiles = 0.05f;
constexpr float kSecondsAfterRefill = 0.3f;
constexpr int kPercentCoveredInRefill = 50;

/// Up to `count` of the tiles, at random.
SlotControl::Slots TakeSome(SlotControl::Slots tiles, int count) {
  // `tiles` is a copy, so drawing from it leaves the caller's list alone and takes no tile twice.
  // A `count` above the supply gives all the tiles; zero or less gives none.
  SlotControl::Slots drawn;
  while (std::ssize(drawn) < count && !tiles.empty()) drawn.push_back(ListExtend::PopRFast(tiles));
  return drawn;
}

}  // namespace

void SlotControl::Init() {
  ClearBoard();
  pLevel = Global::pLevel().pCurLv;
  if (MDebug::IsEnabled()) MDebug::Log(ToJson(*pLevel).Dump());
  SetShapeWithHeight(Global::pLevel().IsNormalLevel(0) ? kLargestCellOfFirstLevel : kLargestCell);
  pJudgeCtrl->Init(*this, pLevel);
  for (const auto& frame : showSelects) {
    frame->SetLocalPosition({});
    frame->SetSize(Vec2(Shape().width, Shape().height));
  }
  // The cells follow the order of the shape, so the indexes in layouts and records are also
  // indexes into `ltSlots`.
  for (const SlotType type : Shape().datas) ltSlots.push_back(PopSlotItem(type));

  RecordLevelMgr& records = Global::pRecordMgr();
  const float seconds = records.bLoad ? DealRecord(*records.pSlot, records.pData->nBoomCount) : DealAfresh();
  AutoLinkHintOpen();
  records.isCanSave = true;
  // The wait covers the dealing animation. `ClearBoard` cancels the step if another board is dealt
  // first.
  ScheduleBoardStep(seconds, {this, &SlotControl::OnDealt});
}

void SlotControl::ClearBoard() {
  // Pending steps go first: the magic stick's removal, for one, would otherwise act on cells that
  // are back in the pool.
  CancelBoardSteps();
  // Hidden at once, so that no clip ends in the frame that they have left.
  for (Node& effect : tfAniLayer->Children()) effect.SetActive(false);
  TransformExtend::DestroysInChildren(*tfAniLayer);
  pJudgeCtrl->HideLinkLine();
  pJudgeCtrl->ClearStar();
  ClearSlotSelect();
  ClearCurBoomSlot();
  for (const auto& cell : std::exchange(ltSlots, {})) PushSlotItem(*cell);
  dictSlots.clear();
  ltSlotHint.clear();
}

float SlotControl::DealAfresh() {
  // A challenge level, or one for which no layout is found, falls through to the random `SetSlot`.
  const auto layout = Global::isChallengeLv()
                          ? std::nullopt
                          : LevelTables::LoadLayout(Global::pLevel().nCurLv() + 1, Shape());
  const float seconds = layout ? SetSlotCustomized(pLevel->atlas.packid.front(), *layout) : SetSlot();
  if (layout && Global::pLevel().IsNormalLevel(0)) {
    // The first board can be played without the cards of its lesson.
    if (Node* lesson = LoadMgr::LoadRes("Prefab/Tutorials1", Global::pMain()->GetNode())) {
      lesson->SetWorldPosition(GetNode().WorldPosition());
    }
  }
  // The bomb goes before the hammers, as `CreateGameProp` passes over the bombed tile. `NextBoom`
  // takes its bomb from the count at once: a `boom` of 3 leaves `nBoomCount` at 2.
  nBoomCount = pLevel->boom;
  NextBoom();
  CreateSlotBlindfold();
  CreateGameProp();
  return seconds;
}

float SlotControl::DealRecord(const RecordSlot& record, int bombsLeft) {
  // The tiles must be loaded before the items are read: `SetImage` drops a cover and puts out a
  // bomb, so marks restored earlier would be lost.
  const float seconds = SetSlotCustomized(0, record.slot);
  nBoomCount = bombsLeft;
  for (const RecordItemOne& item : record.items) {
    SlotItem& cell = *ltSlots.at(item.index);
    // `time` is what is left of the fuse: 40 lights it with 60 of its 100 seconds burnt.
    if (item.type == GamePropType::None && item.time != 0) SetBoomOne(cell, item.time);
    if (item.type == GamePropType::Eliminate) cell.SetGamePropType(item.type);
    if (item.status == SlotStatus::Blindfold) cell.SetBlindfold(true);
  }
  // The record may be from the moment between one bomb and the next.
  if (!pCurBoomSlot) NextBoom();
  return seconds;
}

void SlotControl::OnDealt() {
  SetSlotLoc_();
  Global::pMain()->SetGameStatus(GameStatus::Playing);
  // The win comes before the search for a pair, since a won board would have none and would be
  // sent to `RefreshSlot`.
  if (CheckWin()) return;
  // Only the random deal makes sure of a pair.
  if (!CheckSlotHint()) pJudgeCtrl->RefreshSlot();
  Global::pMain()->pTutorialsCtrl->Play();
}

std::vector<int> SlotControl::GetKinds_(int repeat, int pairs) const {
  return ChoosePairKinds(pLevel->atlas.GetIndexs(), repeat, pairs, GameChance);
}

std::vector<int> SlotControl::GetKindIndexs(int repeat, int pairs) const {
  return ChooseTileKinds(pLevel->atlas.GetIndexs(), repeat, pairs, GameChance);
}

float SlotControl::SetSlot() {
  SetSlotLoc_();
  std::vector<Cell> usable;
  for (const auto& cell : ltSlots) {
    if (!cell->IsPlaced()) usable.push_back(cell->loc);
  }
  // The tiles are dealt into a copy of the board and loaded from there. Halving the usable cells
  // gives the pairs: 60 cells take 30.
  Grid grid = ToGrid();
  DealTiles(grid, usable, GetKindIndexs(pLevel->repeat, pLevel->nUsableSlotCount / 2), GameChance);
  return SetSlotCustomized(0, grid.Contents());
}

float SlotControl::SetSlotCustomized(int atlasid, const std::vector<int>& kinds) {
  SetSlotLoc_();
  // An empty entry leaves its cell as it was. A filled entry beyond the last cell makes `at`
  // throw.
  for (size_t index = 0; index < kinds.size(); ++index) {
    if (kinds[index] == Grid::kEmpty) continue;
    SlotItem& cell = *ltSlots.at(index);
    if (kinds[index] == Grid::kStone) {
      cell.SetType(SlotType::Block);
    } else {
      // The numbers may put a tile where the shape has a stone. The type changes first because
      // `SetType` hides the cell, and `SetImage` then shows it again.
      if (cell.IsMoveBlock()) cell.SetType(SlotType::Emty);
      cell.SetImage(MakeKind(atlasid, kinds[index]));
    }
  }
  SetDictSlots_();
  return SetSlotLocAni_();
}

void SlotControl::CreateSlotBlindfold() {
  if (!pLevel->IsCanBlindfold()) return;
  for (const auto& tile : TakeSome(TilesWhere([](const SlotItem&) { return true; }), pLevel->blindfold)) {
    tile->SetBlindfold(true);
  }
}

bool SlotControl::DealsHammers(int mode) const {
  // `props` holds the mode, then the prop's type, and the amount at its end. `IsHaveGameProp` is
  // asked first, as the indexing has no check of its own.
  const std::vector<int>& props = pLevel->props;
  return pLevel->IsHaveGameProp() && props[0] == mode && GamePropType(props[1]) == GamePropType::Eliminate;
}

void SlotControl::CreateGameProp() {
  if (!DealsHammers(kPropsAtTheDeal)) return;
  const Slots tiles = TilesWhere([](const SlotItem& tile) { return !tile.IsHaveBoom(); });
  for (const auto& tile : TakeSome(tiles, pLevel->props.back()))
    tile->SetGamePropType(GamePropType::Eliminate);
}

void SlotControl::NextGameProp() {
  if (!DealsHammers(kPropsOneByOne)) return;
  // Bombs and hammers are kept on different tiles from both sides: `NextBoom` passes over tiles
  // with a prop.
  const Slots tiles =
      TilesWhere([](const SlotItem& tile) { return !tile.IsHaveBoom() && !tile.IsHaveGameProp(); });
  for (const auto& tile : TakeSome(tiles, 1)) tile->SetGamePropType(GamePropType::Eliminate);
}

void SlotControl::RecoverKinds(Callback<> callback) {
  // `delay` runs on through the loop. Three new tiles pop in at 0.5, 0.55 and 0.6 seconds, and the
  // callback comes at 0.65 + 0.3 = 0.95; with no new tiles it comes at 0.8.
  float delay = kSecondsBeforeRefill;
  ScheduleBoardStep(delay, {this, [] { AudioMgr::I().PlaySound("shuffle"); }});
  // The refill is chosen once, from the board as it stood before the loop changes a cell.
  for (const auto [place, kind] :
       ChooseRefill(ToGrid(), pLevel->atlas.GetIndexs(), pLevel->RecoverKindMax(), GameChance)) {
    SlotItem& cell = Slot(place);
    // It may be the cell of the pair that has just been linked.
    cell.FinishRemoval();
    cell.SetImage(kind);
    if (pLevel->IsCanBlindfold() && MMath::Random(100) < kPercentCoveredInRefill) cell.SetBlindfold(true);
    // This path does not go through `SetSlotCustomized`, so the kind lists and the residue count
    // are brought up to date for each tile.
    AddSlotKind(cell);
    ++pJudgeCtrl->nResidueNum;
    cell.PopIn(delay);
    delay += kSecondsBetweenNewTiles;
  }
  Global::pMain()->pMenuCtrl->UpdateRecoverText();
  ScheduleBoardStep(delay + kSecondsAfterRefill, std::move(callback));
}

}  // namespace twinpath::GameScene

/*
 * Stores the level's row, its counters and its board under three keys, and takes them up again
 * only when they agree with each other and with the loaded tables. LoadStart reads them and sets
 * bLoad, and while that is set the getters hand out the recorded values, until LoadEnd clears it.
 * A new level goes through StartAfresh, after which SaveData can write the other two records.
 * Challenge levels neither read nor change the store.
 */
#include "linkgame/levels/RecordLevelMgr.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/host/Host.h"
#include "framework/logging/MDebug.h"
#include "framework/registry/Global.h"
#include "framework/storage/StorageMgr.h"
#include "linkgame/board/JudgeControl.h"
#include "linkgame/board/SlotControl.h"
#include "linkgame/levels/LevelMgr.h"
#include "linkgame/levels/LevelTables.h"
#include "linkgame/scene/GameMain.h"
#include "linkgame/scene/ScoreStarProgress.h"
#include "linkgame/scene/TimeProgress.h"

namespace twinpath {
namespace {

using GameScene::Grid;
using GameScene::SlotItem;

constexpr int kLargestCounter = 100'000'000;

bool IsCounter(double value) { return std::abs(value) <= kLargestCounter; }

bool Fits(const RecordData& data, const LevelData& root, int atlasCount) {
  // A level without layers may be recorded with layer -1; with layers the count starts at 0.
  return data.atlasid <= atlasCount && data.nCurLayer >= (root.multilayer.empty() ? -1 : 0) &&
         data.nTime >= 0 && data.nScore >= 0 && IsCounter(data.nScore) && IsCounter(data.nGameStartTime) &&
         IsCounter(data.nRecoverRemove);
}

// A stone fits any cell, and a Block cell takes nothing else. A board of another length than the
// shape fails in equal.
bool Fits(const RecordSlot& board, const ShapeData& shape) {
  const auto fitsCell = [](int content, SlotType type) {
    if (content == Grid::kStone) return true;
    return type != SlotType::Block && (content == Grid::kEmpty || LevelTables::IsKind(content));
  };
  const auto isOnTile = [&board](const RecordItemOne& item) {
    return item.index >= 0 && item.index < std::ssize(board.slot) && board.slot[item.index] > 0 &&
           item.time >= 0 && item.time <= SlotItem::kFuseSeconds;
  };
  return std::ranges::equal(board.slot, shape.datas, fitsCell) && LevelTables::IsInPairs(board.slot) &&
         std::ranges::all_of(board.items, isOnTile);
}

}  // namespace

void RecordLevelMgr::LoadStart() {
  // Cleared first, so that an exception halfway through leaves it false even though some of the
  // records are already filled in.
  bLoad = false;
  if (Global::isChallengeLv()) return;
  try {
    bLoad = ReadRecords();
  } catch (const DataError& error) {
    MDebug::LogWarning(std::string("The interrupted level is passed over: ") + error.what());
  }
}

bool RecordLevelMgr::ReadRecords() {
  if (!std::ranges::all_of(std::array{KEY_LEVEL_DATA, KEY_OTHER_DATA, KEY_SLOT_DATA}, StorageMgr::IsHave)) {
    return false;
  }
  const LevelMgr& levels = Global::pLevel();
  pRootLv = StorageMgr::GetObject<std::shared_ptr<LevelData>>(KEY_LEVEL_DATA, "");
  // A record of another level or version is refused quietly, while a row that fails CheckLevel
  // throws and is logged by LoadStart.
  if (pRootLv->id != levels.nCurLv() || pRootLv->version != App().GetHost().Info().version) return false;

  const int atlasCount = std::ssize(levels.ayAtlas);
  LevelTables::CheckLevel(*pRootLv, std::ssize(levels.ayLevels), atlasCount);
  pData = StorageMgr::GetObject<RecordData>(KEY_OTHER_DATA, "");
  pSlot = StorageMgr::GetObject<RecordSlot>(KEY_SLOT_DATA, "");
  // The counters are judged first, because their layer number picks the row whose shape the board
  // has to match.
  return Fits(*pData, *pRootLv, atlasCount) &&
         Fits(*pSlot, LevelTables::LoadShape(levels.LayerOf(pRootLv, pData->nCurLayer)->shapeid));
}

void RecordLevelMgr::StartAfresh() {
  if (Global::isChallengeLv()) return;
  // With the old board gone before the new level is stored, the two cannot be taken for one game:
  // ReadRecords needs all three keys.
  DropBoard();
  SaveLevel();
}

void RecordLevelMgr::SaveLevel() {
  if (Global::isChallengeLv()) return;
  pRootLv = Global::pLevel().pRootLv;
  pRootLv->version = App().GetHost().Info().version;
  StorageMgr::SetObject(KEY_LEVEL_DATA, *pRootLv, false);
}

void RecordLevelMgr::SaveData() {
  SaveSlot();
  SaveOther();
}

bool RecordLevelMgr::CanSave() const {
  // Clear empties pRootLv, so a save that comes after it cannot bring the finished board back.
  return isCanSave && pRootLv && !Global::isChallengeLv() && Global::pMain();
}

void RecordLevelMgr::SaveSlot() {
  if (!CanSave()) return;
  const GameScene::SlotControl& board = *Global::pMain()->pSlotCtrl;
  pSlot = RecordSlot{.slot = board.ToGrid().Contents(), .items = {}};
  for (int index = 0; index < std::ssize(board.ltSlots); ++index) {
    const SlotItem& cell = *board.ltSlots[index];
    if (cell.IsEmty() || !(cell.IsHaveBoom() || cell.IsHaveGameProp() || cell.IsCovered())) continue;
    // No time means no bomb, so one in its last second is stored with that second.
    const int fuse = cell.IsHaveBoom() ? std::max(cell.nResidueBoomTime(), 1) : 0;
    pSlot->items.push_back({.type = cell.kGameProp, .status = cell.kStatus, .index = index, .time = fuse});
  }
  StorageMgr::SetObject(KEY_SLOT_DATA, *pSlot, false);
}

void RecordLevelMgr::SaveOther() {
  if (!CanSave()) return;
  const GameScene::GameMain& game = *Global::pMain();
  const LevelMgr& levels = Global::pLevel();
  // Time played is stored as a span, not as a date: 90 seconds come back from GetGameStartSeconds
  // as -90, however long the break was.
  pData = RecordData{.atlasid = levels.pCurLv->_atlastid,
                     .nCurLayer = levels.nCurLayer,
                     .nBoomCount = game.pSlotCtrl->nBoomCount,
                     .nTime = game.pTimer->Time(),
                     .nGameStartTime = DateTime::Now().SecondsSince(levels.timeLevelStart),
                     .nRecoverRemove = levels.pCurLv->nRecoverRemove,
                     .nRecoverCount = levels.pCurLv->nRecoverCount,
                     .nMoveNum = game.pJudgeCtrl->nMoveNum,
                     .nResidueNum = game.pJudgeCtrl->nResidueNum,
                     .nScore = game.pScore->GetScore()};
  StorageMgr::SetObject(KEY_OTHER_DATA, *pData, false);
}

void RecordLevelMgr::Clear() {
  if (Global::isChallengeLv()) return;
  StorageMgr::DelKey(KEY_LEVEL_DATA);
  pRootLv.reset();
  DropBoard();
}

void RecordLevelMgr::DropBoard() {
  StorageMgr::DelKey(KEY_OTHER_DATA);
  StorageMgr::DelKey(KEY_SLOT_DATA);
  pData.reset();
  pSlot.reset();
  // Resumed and the getters read pData whenever bLoad is set, so it must not outlast the data.
  bLoad = false;
}

}  // namespace twinpath

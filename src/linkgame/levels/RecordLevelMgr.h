#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Object.h"
#include "linkgame/levels/LevelData.h"
#include "linkgame/levels/RecordData.h"

namespace twinpath {

/// Keeps an interrupted normal level in the key-value store, so that it can go on where it stood.
class RecordLevelMgr : public Object {
 public:
  static constexpr std::string_view KEY_LEVEL_DATA = "Record_LevelData";
  static constexpr std::string_view KEY_OTHER_DATA = "Record_OtherData";
  static constexpr std::string_view KEY_SLOT_DATA = "Record_SlotData";

  /// Sets `bLoad` when all three records are of this level and this version, and make sense together.
  void LoadStart();
  void LoadEnd() { bLoad = false; }
  /// The record's counters while it is being applied; else nothing.
  const RecordData* Resumed() const { return bLoad ? &*pData : nullptr; }

  /// Records the chosen level, and drops the board of whatever was played before.
  void StartAfresh();
  void SaveLevel();
  /// Records the board and the counters.
  void SaveData();
  void SaveSlot();
  void SaveOther();
  void Clear();

  /// What dates a resumed level's start back: 0 or less.
  double GetGameStartSeconds() const { return bLoad ? -pData->nGameStartTime : 0; }
  int GetScore() const { return bLoad ? pData->nScore : 0; }

  std::shared_ptr<LevelData> pRootLv;
  std::optional<RecordData> pData;
  std::optional<RecordSlot> pSlot;
  /// The board has been dealt, so there is something to save.
  bool isCanSave = false;
  bool bLoad = false;

 private:
  bool ReadRecords();
  bool CanSave() const;
  void DropBoard();
};

}  // namespace twinpath

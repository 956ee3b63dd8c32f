#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "linkgame/levels/LevelData.h"

namespace twinpath {

/// Holds the level tables, chooses the level to be played and prepares each of its layers.
class LevelMgr : public Object {
 public:
  using Table = std::vector<std::shared_ptr<LevelData>>;

  /// The loading screen's steps. The image sets come first: the levels are checked against them.
  void LoadAtlasTable();
  void LoadLevelTable();
  void LoadChallengeTable();

  /// The index of the normal or challenge level being played, from 0. Only a normal one can be set.
  int nCurLv() const;
  void SetnCurLv(int index) { _nCurLevel = index; }
  /// Whether the normal level with that index is being played.
  bool IsNormalLevel(int index) const;
  /// The second and the third level give hints unasked and explain failed links.
  bool IsPracticeLevel() const { return IsNormalLevel(1) || IsNormalLevel(2); }

  bool isCountdownLv() const { return pRootLv->countdown; }
  bool isMultilLv() const { return pRootLv->multilayer.size() > 1; }
  bool isRecoverLv() const { return pCurLv->IsRecoverLv(); }

  /// Chooses the level: the one being resumed, a row of a table, or past the table's end a generated one.
  void SetRootLevelData();
  void InitRandomLevelData(LevelData& row);
  /// Prepares the layer `nCurLayer` as `pCurLv`.
  void InitLevelData();
  /// The row that is played as a layer of `root`.
  std::shared_ptr<LevelData> LayerOf(const std::shared_ptr<LevelData>& root, int layer) const;

  Table ayLevels;
  Table ayChallengeLevels;
  std::vector<AtlasData> ayAtlas;
  int nCurLayer = 0;
  /// 0 for a generated level, whose only board is its own row.
  int nMaxLayer = 0;
  DateTime timeLevelStart;
  /// The rows of the layer being played and of its level.
  std::shared_ptr<LevelData> pCurLv;
  std::shared_ptr<LevelData> pRootLv;
  std::shared_ptr<LevelData> pRandLv = std::make_shared<LevelData>();
  int _nCurLevel = 0;
  int nChallengeID = 0;
  int nChallengeGroupID = 0;

 private:
  Table LoadTable(std::string_view path) const;
  std::shared_ptr<LevelData> ChooseNormalLevel();
  std::shared_ptr<LevelData> ChooseChallengeLevel();
};

}  // namespace twinpath

/*
 * Chooses the level to play, from the tables or at random, and prepares the layer of it that is on
 * the board. The tables are loaded first, the image sets before the levels. SetRootLevelData then
 * fixes the level and the starting layer, and InitLevelData loads that layer's shape and images
 * into `pCurLv`. Rows are shared with the tables, so what is written to them stays for later
 * plays.
 */
#include "linkgame/levels/LevelMgr.h"

#include <algorithm>

#include "framework/extend/ListExtend.h"
#include "framework/extend/MMath.h"
#include "framework/logging/MDebug.h"
#include "framework/registry/Global.h"
#include "linkgame/challenge/ChallengeMgr.h"
#include "linkgame/levels/LevelTables.h"
#include "linkgame/levels/RecordLevelMgr.h"
#include "linkgame/rules/Kind.h"
#include "mainscreen/customisation/FestivalMgr.h"
#include "mainscreen/tables/Rows.h"
#include "playerdata/records/Storage.h"

namespace twinpath {
namespace {

/// A generated level's time limit: more for a larger board, for each way it slides and for each bomb.
int SecondsFor(const LevelData& row) {
  constexpr int kPerCell = 2, kDiscount = 40, kPerDirection = 5, kPerBomb = 20, kBombDiscount = 10;
  // A board of 8 by 10 with 60 usable cells counts 140, giving 280 - 40 = 240 seconds. Two
  // directions add 10, and two bombs 40 - 10 = 30, which makes 280.
  const int cells = row.nUsableSlotCount + row.shape->row * row.shape->col;
  const int directions = row.up + row.down + row.left + row.right;
  const int forBombs = row.boom > 0 ? kPerBomb * row.boom - kBombDiscount : 0;
  return kPerCell * cells - kDiscount + kPerDirection * directions + forBombs;
}

/// While a festival is on, seasoned players now and then get its tiles.
std::optional<AtlasData> DrawFestivalAtlas() {
  constexpr int kAfterLevels = 30, kPercentInChallenge = 51, kPercent = 21;
  const std::vector<int> packs = Festival::FestivalMgr::Instance().PacksInEffect();
  if (Storage::MaxLevel() <= kAfterLevels || packs.empty()) return std::nullopt;
  // Random(100) gives 0 to 99, so the chance is 51% in a challenge and 21% elsewhere.
  if (MMath::Random(100) >= (Global::isChallengeLv() ? kPercentInChallenge : kPercent)) return std::nullopt;
  return AtlasData{{ListExtend::Random(packs)}, {GameScene::kPicturesPerPack}};
}

}  // namespace

void LevelMgr::LoadAtlasTable() { ayAtlas = LevelTables::LoadAtlases(); }

void LevelMgr::LoadLevelTable() { ayLevels = LoadTable(LevelTables::kLevelTable); }

void LevelMgr::LoadChallengeTable() { ayChallengeLevels = LoadTable(LevelTables::kChallengeTable); }

LevelMgr::Table LevelMgr::LoadTable(std::string_view path) const {
  Table table;
  // The reader is given the number of image sets, so `ayAtlas` must be filled by now.
  for (LevelData& row : LevelTables::LoadLevels(path, std::ssize(ayAtlas))) {
    table.push_back(std::make_shared<LevelData>(std::move(row)));
  }
  return table;
}

int LevelMgr::nCurLv() const { return Global::isChallengeLv() ? Global::pChallenge().CurLv : _nCurLevel; }

bool LevelMgr::IsNormalLevel(int index) const { return !Global::isChallengeLv() && _nCurLevel == index; }

void LevelMgr::SetRootLevelData() {
  RecordLevelMgr& records = Global::pRecordMgr();
  if (const RecordData* resumed = records.Resumed()) {
    pRootLv = records.pRootLv;
    nCurLayer = resumed->nCurLayer;
  } else {
    pRootLv = Global::isChallengeLv() ? ChooseChallengeLevel() : ChooseNormalLevel();
    nCurLayer = 0;
    // The row may still hold an image set chosen in an earlier play; -1 makes AtlasId return the
    // row's own again.
    pRootLv->_atlastid = -1;
    records.StartAfresh();
  }
  nMaxLayer = std::ssize(pRootLv->multilayer);
}

std::shared_ptr<LevelData> LevelMgr::ChooseNormalLevel() {
  const bool listed = _nCurLevel >= 0 && _nCurLevel < std::ssize(ayLevels);
  // `pRandLv` is one row used again for each generated level, so a pointer kept from an earlier
  // one sees the new values.
  if (!listed) InitRandomLevelData(*pRandLv);
  const auto& row = listed ? ayLevels[_nCurLevel] : pRandLv;
  row->id = _nCurLevel;
  return row;
}

std::shared_ptr<LevelData> LevelMgr::ChooseChallengeLevel() {
  nChallengeGroupID = Global::pChallenge().cfg->id;
  nChallengeID = Global::pChallenge().GetLvId();
  if (const auto row = std::ranges::find(ayChallengeLevels, nChallengeID, &LevelData::id);
      row != ayChallengeLevels.end()) {
    return *row;
  }
  // The two tables are downloaded separately, so they may disagree for a while.
  MDebug::LogError("No challenge level has the id " + std::to_string(nChallengeID));
  // With an empty table this throws, so the challenge levels must hold at least one row.
  return ayChallengeLevels.at(0);
}

void LevelMgr::InitRandomLevelData(LevelData& row) {
  row._atlastid = -1;
  row.atlasid = MMath::Random(LevelTables::kFirstRandomAtlas, LevelTables::kEndRandomAtlas);
  row.shapeid = MMath::Random(LevelTables::kFirstRandomShape, LevelTables::kEndRandomShape);
  row.repeat = MMath::Random(3, 5);
  row.boom = MMath::Random(4);
  for (bool* direction : {&row.up, &row.down, &row.left, &row.right}) *direction = MMath::Random(2) == 0;
  row.movenum = MMath::Random(0, 11);
  // Forced, since the row may still hold the shape of the last generated level. SecondsFor needs
  // the shape, the bombs and the directions, so it comes last.
  row.LoadShape(true);
  row.score = row.nUsableSlotCount;
  row.time = SecondsFor(row);
}

std::shared_ptr<LevelData> LevelMgr::LayerOf(const std::shared_ptr<LevelData>& root, int layer) const {
  const std::vector<int>& layers = root->multilayer;
  if (layers.empty()) return root;
  const Table& table = Global::isChallengeLv() ? ayChallengeLevels : ayLevels;
  // Layers count from 0 but table positions from 1: with `multilayer` {12, 13}, layer 1 is table
  // index 12.
  return table.at(layers[std::clamp<int>(layer, 0, std::ssize(layers) - 1)] - 1);
}

void LevelMgr::InitLevelData() {
  // A level without layers has `nMaxLayer` 0, which makes `nCurLayer` -1; LayerOf then returns the
  // root without looking at it.
  nCurLayer = std::min(nCurLayer, nMaxLayer - 1);
  const std::shared_ptr<LevelData> row = LayerOf(pRootLv, nCurLayer);
  if (const RecordData* resumed = Global::pRecordMgr().Resumed()) row->SetAtlasId(resumed->atlasid);
  row->LoadShape(false);

  const std::optional<AtlasData> festive = DrawFestivalAtlas();
  // Done before `row->atlas` is replaced, since `pCurLv` may be this very row, and its old packs
  // would then no longer be known.
  if (pCurLv && (festive || pCurLv->AtlasId() != row->AtlasId())) pCurLv->atlas.DeleteAtlas();
  row->atlas = festive.value_or(ayAtlas.at(row->AtlasId() - 1));
  pCurLv = row;
  pCurLv->InitData();
}

}  // namespace twinpath

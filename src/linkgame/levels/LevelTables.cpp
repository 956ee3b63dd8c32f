/*
 * Reads JSON tables through LoadMgr, handing it a check with each one, and turns a required table
 * that cannot be had into a DataError. The image sets have to be loaded first, because their count
 * is what the level rows are checked against. Checking a level table also loads the shapes that
 * its rows name. A fixed layout is optional: without one that fits, the caller gets nothing
 * instead of an exception.
 */
#include "linkgame/levels/LevelTables.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/Application.h"
#include "engine/resources/Resources.h"
#include "framework/loading/LoadMgr.h"
#include "linkgame/rules/Grid.h"
#include "linkgame/rules/Kind.h"

namespace twinpath::LevelTables {
namespace {

using GameScene::kPicturesPerPack;

constexpr std::string_view kAtlasTable = "Json/cfgAtlas";
constexpr int kMostCellsInLine = 32;
constexpr int kMostRepeats = 100;
/// Keeps times and scores far from overflowing.
constexpr int kLargestAmount = 1'000'000;

void Require(bool holds, std::string_view fault) {
  if (!holds) throw DataError(std::string(fault));
}

bool IsBetween(int value, int low, int high) { return value >= low && value <= high; }

bool IsAmount(int value) { return IsBetween(value, 0, kLargestAmount); }

// An empty rule is allowed; any other must have exactly kRuleLength amounts.
bool IsRule(const std::vector<int>& rule) {
  return rule.empty() || (rule.size() == LevelData::kRuleLength && std::ranges::all_of(rule, IsAmount));
}

// Only the picture numbered kPicturesPerPack is looked up, so a pack counts as present when its
// last one is.
bool IsPack(int pack) {
  return pack > 0 && App().GetResources().FindSprite(fmt::format("{}/{}", PackPath(pack), kPicturesPerPack));
}

bool IsImageSet(const AtlasData& set) {
  return !set.packid.empty() && set.packid.size() == set.count.size() &&
         std::ranges::all_of(set.packid, IsPack) &&
         std::ranges::all_of(set.count, [](int count) { return IsBetween(count, 1, kPicturesPerPack); });
}

/// A download may add image sets but drop none, since the shipped levels name them by position.
size_t ShippedAtlasCount() {
  return Json::Parse(App().GetResources().FindText(kAtlasTable).value_or("[]")).Items().size();
}

// The sides are tested before they are multiplied, so the product is at most 32 * 32 = 1024. An
// odd number of dealt cells would leave a tile without a partner.
bool IsShape(const ShapeData& shape) {
  return IsBetween(shape.row, 1, kMostCellsInLine) && IsBetween(shape.col, 1, kMostCellsInLine) &&
         std::ssize(shape.datas) == shape.row * shape.col && shape.UsableCount() % 2 == 0;
}

bool IsLayout(const std::vector<int>& layout) {
  const auto isEntry = [](int entry) {
    return IsBetween(entry, GameScene::Grid::kStone, kPicturesPerPack - 1);
  };
  return std::ranges::all_of(layout, isEntry) && IsInPairs(layout);
}

std::string ShapeFile(int id) { return fmt::format("Json/Shapes/Shape{}", id); }

template <class T>
T LoadChecked(std::string_view path, const std::function<bool(const T&)>& check) {
  std::optional<T> table = LoadMgr::LoadJson<T>(path, check);
  if (!table) throw DataError(fmt::format("{} is missing", path));
  return std::move(*table);
}

}  // namespace

void ReadAhead(LoadMgr::ReadAhead& ahead) {
  ahead.Queue(std::string(kAtlasTable));
  for (const std::string_view table : {kLevelTable, kChallengeTable}) {
    for (const Json& version : ahead.ReadNow(table)) {
      // The try is inside the loop, so a fault in one version still leaves the next one's shapes
      // to be queued.
      try {
        for (const Json& row : version.Items()) {
          if (const Json id = row["shapeid"]; id.IsInt()) ahead.Queue(ShapeFile(id.AsInt()));
        }
      } catch (const DataError&) {
        // Only a hint of what to read: a faulty table is judged, and logged, where it is loaded.
      }
    }
  }
}

std::vector<AtlasData> LoadAtlases() {
  return LoadChecked<std::vector<AtlasData>>(kAtlasTable, [](const auto& sets) {
    // Generated levels draw sets up to 155, so at least that many must exist; if the shipped table
    // has 160, a download with 158 is refused.
    return sets.size() >= std::max<size_t>(kEndRandomAtlas - 1, ShippedAtlasCount()) &&
           std::ranges::all_of(sets, IsImageSet);
  });
}

std::vector<LevelData> LoadLevels(std::string_view path, int atlasCount) {
  auto levels = LoadChecked<std::vector<LevelData>>(path, [atlasCount](const auto& rows) {
    std::set<int> shapes;
    for (const LevelData& row : rows) {
      // CheckLevel and LoadShape report a fault by throwing, which leaves only the empty table for
      // the return value to refuse.
      CheckLevel(row, std::ssize(rows), atlasCount);
      if (shapes.insert(row.shapeid).second) LoadShape(row.shapeid);
    }
    return !rows.empty();
  });
  // Done after the check, with positions from 1: a third row listing layers 7 and 9 becomes 3, 7,
  // 9, and one listing none becomes just 3.
  for (int position = 1; LevelData & level : levels) {
    level.multilayer.insert(level.multilayer.begin(), position++);
  }
  return levels;
}

ShapeData LoadShape(int id) { return LoadChecked<ShapeData>(ShapeFile(id), IsShape); }

std::optional<std::vector<int>> LoadLayout(int number, const ShapeData& shape) {
  auto layout = LoadMgr::LoadJson<std::vector<int>>(fmt::format("Json/CustomLevel{}", number), IsLayout);
  return layout && layout->size() == shape.datas.size() ? layout : std::nullopt;
}

void CheckLevel(const LevelData& level, int rowCount, int atlasCount) {
  Require(IsBetween(level.atlasid, 1, atlasCount) && level._atlastid <= atlasCount,
          "a level names an image set that does not exist");
  Require(std::ranges::all_of(level.multilayer, [=](int row) { return IsBetween(row, 1, rowCount); }),
          "a level names a layer that does not exist");
  Require(IsAmount(level.time) && IsAmount(level.score) && level.repeat <= kMostRepeats,
          "a level's time, score or repeat is out of range");
  Require(IsRule(level.recover) && IsRule(level.props), "a level's refills or props are malformed");
}

bool IsKind(int kind) {
  return IsPack(GameScene::PackOfKind(kind)) && GameScene::PictureOfKind(kind) < kPicturesPerPack;
}

// Works on its own copy, since everything up to 0 is erased first: 5, 5, 0 passes, while 5, 5, 5
// fails with a count of 3.
bool IsInPairs(std::vector<int> kinds) {
  std::erase_if(kinds, [](int kind) { return kind <= 0; });
  return std::ranges::all_of(kinds, [&](int kind) { return std::ranges::count(kinds, kind) % 2 == 0; });
}

}  // namespace twinpath::LevelTables

#pragma once

#include <optional>
#include <vector>

#include "linkgame/levels/LevelData.h"

namespace twinpath::LoadMgr {
class ReadAhead;
}

/// Reads the link game's tables and checks them. A faulty download gives way to the shipped file; a faulty
/// shipped file throws `DataError`.
namespace twinpath::LevelTables {

/// The image sets and the shapes that generated levels draw from, the last ones excluded.
inline constexpr int kFirstRandomAtlas = 51;
inline constexpr int kEndRandomAtlas = 156;
inline constexpr int kFirstRandomShape = 10001;
inline constexpr int kEndRandomShape = 10196;

inline constexpr std::string_view kLevelTable = "Json/cfgLevels";
inline constexpr std::string_view kChallengeTable = "Json/cfgChallengeLevels";

/// Puts the image sets, both level tables and the shapes that they name in line to be read ahead.
void ReadAhead(LoadMgr::ReadAhead& ahead);

std::vector<AtlasData> LoadAtlases();

/// The rows of a level table, each with its own position in front of its layers.
std::vector<LevelData> LoadLevels(std::string_view path, int atlasCount);

/// Throws `DataError` when there is no such shape.
ShapeData LoadShape(int id);

/// The fixed layout of the level numbered `number`, from 1, if it has one that fits `shape`.
std::optional<std::vector<int>> LoadLayout(int number, const ShapeData& shape);

/// Throws `DataError` unless the row can be played from a table of `rowCount` rows.
void CheckLevel(const LevelData& level, int rowCount, int atlasCount);

/// Whether the game has a picture for the kind.
bool IsKind(int kind);

/// Whether each kind above 0 comes an even number of times.
bool IsInPairs(std::vector<int> kinds);

}  // namespace twinpath::LevelTables

/*
 * Turns the finished content into the text of the game's JSON files, without touching the disk.
 * WriteTables gives level, set and challenge tables one row a line, and adds a file for each shape
 * and for each normal level with a fixed layout. Keys keep the order in which they are inserted,
 * so equal content gives equal text, and reordering the fields here changes the files.
 */
#include "levels/Tables.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace twinpath::levels {
namespace {

using Json = nlohmann::ordered_json;

/// A JSON array with one element a line.
std::string WriteRows(const auto& rows, auto toJson) {
  std::vector<std::string> lines;
  for (const auto& row : rows) lines.push_back(toJson(row).dump());
  return fmt::format("[\n{}\n]\n", fmt::join(lines, ",\n"));
}

/// A JSON array of one number for each cell, a row of the board on each line.
std::string WriteCells(const Shape& shape, int (*toNumber)(char mark)) {
  std::vector<std::string> lines;
  for (const std::string& row : shape.rows) {
    std::vector<int> numbers;
    for (const char mark : row) numbers.push_back(toNumber(mark));
    lines.push_back(fmt::format("{}", fmt::join(numbers, ",")));
  }
  // Has no line break at the end, because a shape file puts this array inside an object. The
  // custom levels add their own.
  return fmt::format("[\n{}\n]", fmt::join(lines, ",\n"));
}

int SlotTypeOf(char mark) { return mark == Shape::kHole ? 1 : mark == Shape::kStone ? 2 : 0; }

// Letters count from 1, so 'a' is picture 1 and 'c' is picture 3. That leaves 0 for a hole and -1
// for a stone.
int PictureOf(char mark) { return mark == Shape::kHole ? 0 : mark == Shape::kStone ? -1 : mark - 'a' + 1; }

/// Fields that have their default value are left out.
Json LevelToJson(const Content& content, const Level& level) {
  // Indexed by the value of a SlideDirection, so the names have to stay in the order of that enum.
  constexpr const char* kDirectionNames[] = {"up", "down", "left", "right"};
  constexpr int kPropsAtTheDeal = 0;
  constexpr int kHammerProp = 1;

  const Mechanics& mechanics = level.mechanics;
  const Refills& refills = mechanics.refills;
  Json row{{"id", level.id},         {"time", level.time},       {"score", level.score},
           {"atlasid", level.setId}, {"shapeid", level.shapeId}, {"repeat", content.RepeatOf(level)}};
  for (const auto direction : mechanics.slides) row[kDirectionNames[static_cast<int>(direction)]] = true;
  if (mechanics.pairsBeforeSliding > 0) row["movenum"] = mechanics.pairsBeforeSliding;
  if (mechanics.bombs > 0) row["boom"] = mechanics.bombs;
  if (mechanics.covers > 0) row["blindfold"] = mechanics.covers;
  if (mechanics.countdown > 0) row["countdown"] = true;
  if (!mechanics.layers.empty()) row["multilayer"] = mechanics.layers;
  // An array whose order carries the meaning: {5, 2, 3} is two pairs after every fifth link, three
  // times.
  if (refills.times > 0) row["recover"] = {refills.interval, refills.pairs, refills.times};
  if (mechanics.hammers > 0) row["props"] = {kPropsAtTheDeal, kHammerProp, mechanics.hammers};
  return row;
}

Json SetToJson(const ImageSet& set) { return {{"packid", set.packs}, {"count", set.counts}}; }

Json ChallengeToJson(const Challenge& challenge) {
  // The ids are one string rather than an array: levels 4, 7 and 9 give "4|7|9" with an lvNum of
  // 3.
  return {{"id", challenge.id},
          {"isHellMode", challenge.hell ? 1 : 0},
          {"type", static_cast<int>(challenge.type)},
          {"lvNum", challenge.levelIds.size()},
          {"lvIds", fmt::format("{}", fmt::join(challenge.levelIds, "|"))}};
}

}  // namespace

std::map<std::string, std::string> WriteTables(const Content& content) {
  const auto levelToJson = [&](const Level& level) { return LevelToJson(content, level); };
  std::map<std::string, std::string> files{
      {"cfgLevels.json", WriteRows(content.levels, levelToJson)},
      {"cfgChallengeLevels.json", WriteRows(content.challengeLevels, levelToJson)},
      {"cfgAtlas.json", WriteRows(content.sets, SetToJson)},
      {"cfbt_Challenge.json", WriteRows(content.challenges, ChallengeToJson)},
  };
  for (const auto& [id, shape] : content.shapes) {
    // The tables call a board's width "row" and its height "col".
    files[fmt::format("Shapes/Shape{}.json", id)] =
        fmt::format("{{\"row\":{},\"col\":{},\"datas\":{}}}\n", shape.Width(), shape.Height(),
                    WriteCells(shape, SlotTypeOf));
  }
  for (const Level& level : content.levels) {
    if (!level.fixedLayout) continue;
    // The file's number is one above the level's id, so id 0 goes to CustomLevel1.json.
    files[fmt::format("CustomLevel{}.json", level.id + 1)] =
        WriteCells(content.ShapeOf(level), PictureOf) + "\n";
  }
  return files;
}

}  // namespace twinpath::levels

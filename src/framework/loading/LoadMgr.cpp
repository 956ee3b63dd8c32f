/*
 * Finds tables, texts, sprites, fonts and templates, in the resources or among downloaded files. A
 * table may exist in a downloaded and a shipped version: `ReadTable` stops at the first that is
 * accepted, `ReadTableLayers` offers both. `Offer` does the work for the two, taking versions that
 * a live `ReadAhead` has parsed, or else reading on the spot. Atlases are kept by path until
 * `DeleteAtlas` drops them.
 */
#include "framework/loading/LoadMgr.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/Application.h"
#include "engine/core/RunScoped.h"
#include "engine/resources/Resources.h"
#include "framework/loading/File.h"
#include "framework/logging/MDebug.h"

namespace twinpath::LoadMgr {
namespace {

// `lastPath` serves only the error message of `SpriteFormAtlas`, which is given sprites without
// the path they came from.
struct Atlases {
  std::map<std::string, std::vector<const Sprite*>, std::less<>> byPath;
  std::string lastPath;
};

/// Passes on what was looked for, with a warning when it was not found.
template <class Found>
Found Reported(Found found, std::string_view warning, std::string_view file) {
  if (!found) MDebug::LogWarning(fmt::format("{}{}", warning, file));
  return found;
}

// The type is part of the file name here, while the shipped lookup takes the bare name: table "a"
// is "a.json" in the data folder and "a" in the resources.
std::optional<std::string> DownloadedText(std::string_view file, std::string_view type) {
  return Util::File::ReadLocalText(fmt::format("{}{}", file, type));
}

std::optional<std::string> ShippedText(std::string_view file) {
  return Reported(App().GetResources().FindText(file), "load text error file:", file);
}

constexpr std::string_view kTableType = ".json";

/// Reads both versions of a table and parses them, logging nothing: that is left to the moment of use.
ReadAhead::Versions ReadVersions(std::string_view file) {
  const auto parsed = [](std::optional<std::string> text) {
    ReadAhead::Version version{std::move(text), {}, {}};
    try {
      if (version.text) version.json = Json::Parse(*version.text);
    } catch (const DataError& error) {
      // The fault is kept as text and not thrown, so that `Offer` can treat it at the moment of
      // use just like one found on the spot.
      version.fault = error.what();
    }
    return version;
  };
  return {parsed(DownloadedText(file, kTableType)), parsed(App().GetResources().FindText(file))};
}

// The live `ReadAhead` or null, not owned. Its constructor sets this and its destructor clears it.
ReadAhead* readingAhead = nullptr;

enum class Source { Downloaded, Shipped };

/// Gives `read` one version of the table, if there is one, and tells whether it took it. A downloaded one
/// that does not parse, or that `read` refuses with `DataError`, is passed over; a faulty shipped one throws.
bool Offer(std::string_view file, Source source, const std::function<void(const Json&)>& read) {
  const bool shipped = source == Source::Shipped;
  try {
    const ReadAhead::Versions* ahead = readingAhead ? readingAhead->Find(file) : nullptr;
    ReadAhead::Version fresh;
    // May refer to `fresh` before that is filled; the text and JSON set below are then seen
    // through `version`. This happens without a `ReadAhead`, or when it has not read this file.
    const ReadAhead::Version& version = !ahead ? fresh : shipped ? ahead->shipped : ahead->downloaded;
    if (!ahead) fresh.text = shipped ? ShippedText(file) : DownloadedText(file, kTableType);
    // `ShippedText` gives this warning itself, but reading ahead was silent, so it is made up for
    // here.
    if (ahead && shipped) Reported(version.text.has_value(), "load text error file:", file);
    if (!version.text) return false;
    if (MDebug::IsEnabled()) MDebug::Log("====LoadJson ajson:" + *version.text);
    if (!ahead) fresh.json = Json::Parse(*fresh.text);
    // Text without JSON means that parsing ahead failed. For a fresh version, `Json::Parse` has
    // already thrown.
    if (!version.json) throw DataError(version.fault);
    // Runs inside the `try`, so a `DataError` from `read` counts as a fault of the table. What
    // `read` changed before throwing is not undone here.
    read(*version.json);
    return true;
  } catch (const DataError& error) {
    if (shipped) throw DataError(fmt::format("{}: {}", file, error.what()));
    MDebug::LogError(fmt::format("The downloaded table {} is passed over: {}", file, error.what()));
    return false;
  }
}

}  // namespace

std::optional<std::string> LoadText(std::string_view file, std::string_view type) {
  // Tests whether there is a text, not whether it has content, so an empty downloaded text still
  // wins.
  if (auto text = DownloadedText(file, type)) return text;
  return ShippedText(file);
}

// `read` can run twice, the second time after it gave up partway through the downloaded version,
// so it should start afresh on each call.
void ReadTable(std::string_view file, const std::function<void(const Json&)>& read) {
  if (!Offer(file, Source::Downloaded, read)) Offer(file, Source::Shipped, read);
}

// The shipped version goes first so that the downloaded one can add to it or override it. A faulty
// shipped one throws before the downloaded one is looked at.
void ReadTableLayers(std::string_view file, const std::function<void(const Json&)>& read) {
  Offer(file, Source::Shipped, read);
  Offer(file, Source::Downloaded, read);
}

// `Offer` reaches this object through the pointer, so only one may live at a time and it must stay
// at its address.
ReadAhead::ReadAhead() {
  Check(!readingAhead, "tables are being read ahead already");
  readingAhead = this;
}

ReadAhead::~ReadAhead() { readingAhead = nullptr; }

// Gives copies of none, one or two tables, the downloaded one first. Missing and faulty versions
// are left out without a word; a fault is reported once `Offer` uses the table.
std::vector<Json> ReadAhead::ReadNow(std::string_view file) {
  const Versions& versions = Read(std::string(file));
  std::vector<Json> tables;
  for (const Version* version : {&versions.downloaded, &versions.shipped}) {
    if (version->json) tables.push_back(*version->json);
  }
  return tables;
}

// A file that has been read or is already waiting is not queued again.
void ReadAhead::Queue(std::string file) {
  if (!read_.contains(file) && std::ranges::find(queue_, file) == queue_.end())
    queue_.push_back(std::move(file));
}

// Spreads the reading over several calls and tells whether files still wait: with three queued and
// `count` 2, the first call gives true and the second false.
bool ReadAhead::ReadSome(int count) {
  for (; count > 0 && !queue_.empty(); --count) {
    // `Read` takes the name by reference from the queue, so it must finish before the pop.
    Read(queue_.front());
    queue_.pop_front();
  }
  return !queue_.empty();
}

// Null also for a file that is only queued; `Offer` then reads it itself.
const ReadAhead::Versions* ReadAhead::Find(std::string_view file) const {
  const auto found = read_.find(file);
  return found == read_.end() ? nullptr : &found->second;
}

// Both versions are read on the first call and kept, so a download written afterwards is not
// noticed here.
const ReadAhead::Versions& ReadAhead::Read(const std::string& file) {
  const auto found = read_.find(file);
  return found != read_.end() ? found->second : read_.emplace(file, ReadVersions(file)).first->second;
}

template <class T>
const T* Load(std::string_view file) {
  const T* found = nullptr;
  if constexpr (std::is_same_v<T, Sprite>) found = App().GetResources().FindSprite(file);
  if constexpr (std::is_same_v<T, Template>) found = App().GetResources().FindTemplate(file);
  if constexpr (std::is_same_v<T, Font>) found = App().GetResources().FindFont(file);
  return Reported(found, "load error file:", file);
}
// A further type needs a branch above as well as a line here; without the branch, `Load` would
// give null for it.
template const Sprite* Load(std::string_view);
template const Font* Load(std::string_view);
template const Template* Load(std::string_view);

// When there is no such template, this gives null and leaves `parent` as it was.
Node* LoadRes(std::string_view file, Node& parent, int index) {
  const Template* found = Reported(App().GetResources().FindTemplate(file), "load res error file:", file);
  return found ? &found->Instantiate(parent, index) : nullptr;
}

const Sprite* LoadSprite(std::string_view file) {
  return Reported(App().GetResources().FindSprite(file), "load texture2d error file:", file);
}

const Sprite* LoadAtlasSprite(std::string_view atlasPath, std::string_view spriteName) {
  // Set before the search, which reads it for its error message.
  RunScoped<Atlases>().lastPath = atlasPath;
  LoadAtlas(atlasPath);
  return FindSpriteFormBuffer(atlasPath, spriteName);
}

// An atlas that is not loaded gives null silently; a name missing from a loaded one is logged as
// an error.
const Sprite* FindSpriteFormBuffer(std::string_view atlasPath, std::string_view spriteName) {
  const auto& atlases = RunScoped<Atlases>().byPath;
  const auto atlas = atlases.find(atlasPath);
  return atlas == atlases.end() ? nullptr : SpriteFormAtlas(atlas->second, spriteName);
}

const Sprite* SpriteFormAtlas(std::span<const Sprite* const> atlas, std::string_view spriteName) {
  for (const Sprite* sprite : atlas) {
    if (sprite->Name() == spriteName) return sprite;
  }
  MDebug::LogError(fmt::format("图片名:{};在图集中找不到:{}", spriteName, RunScoped<Atlases>().lastPath));
  return nullptr;
}

void LoadAtlas(std::string_view atlasPath) {
  auto& atlases = RunScoped<Atlases>().byPath;
  // The result is kept as it is, so later calls skip the lookup until `DeleteAtlas`.
  if (!atlases.contains(atlasPath)) atlases.emplace(atlasPath, App().GetResources().FindAtlas(atlasPath));
}

// Drops only the list of pointers. The key is made a string because erasing by a view needs C++23,
// even with a transparent comparison.
void DeleteAtlas(std::string_view atlasPath) { RunScoped<Atlases>().byPath.erase(std::string(atlasPath)); }

}  // namespace twinpath::LoadMgr

#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/data/Serial.h"
#include "engine/scene/Component.h"

namespace twinpath {
class Sprite;
}

/// Content by resource path. What is missing is logged and gives nothing. A text or table in the data folder,
/// where downloads go, is preferred to the shipped one.
namespace twinpath::LoadMgr {

/// The data folder's `file` + `type`, or else the shipped text `file`.
std::optional<std::string> LoadText(std::string_view file, std::string_view type);

/// Gives `read` the downloaded table; when there is none, or `read` throws `DataError`, the shipped one.
void ReadTable(std::string_view file, const std::function<void(const Json&)>& read);

/// Gives `read` the shipped table and then the downloaded one, when there is one, for a reader that lays the
/// second over the first. A downloaded table that does not parse, or that `read` refuses with `DataError`, is
/// passed over. A shipped one that is faulty throws `DataError`.
void ReadTableLayers(std::string_view file, const std::function<void(const Json&)>& read);

/// Tables read before they are needed, a few at a time, so that no one frame reads all of them. While it
/// exists, `ReadTable` and `ReadTableLayers` take the tables that it has read in place of reading them again:
/// it lives no longer than the files are known to stay as they are. There is one at a time.
class ReadAhead {
 public:
  ReadAhead();
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;
  ~ReadAhead();

  /// Reads the table now, and gives those of its downloaded and shipped versions that parse.
  std::vector<Json> ReadNow(std::string_view file);
  /// Puts the table in line for `ReadSome`, unless it has been read or is in line already.
  void Queue(std::string file);
  /// Reads up to `count` of the tables in line; false once none is left.
  bool ReadSome(int count);

  /// A version of a table: its text, when there is one, and what the text parses to or why it does not.
  struct Version {
    std::optional<std::string> text;
    std::optional<Json> json;
    std::string fault;
  };
  struct Versions {
    Version downloaded, shipped;
  };
  /// The table, if it has been read.
  const Versions* Find(std::string_view file) const;

 private:
  const Versions& Read(const std::string& file);

  std::map<std::string, Versions, std::less<>> read_;
  std::deque<std::string> queue_;
};

/// A table of entries by key: the shipped one, with the entries of a downloaded one laid over it, so that a
/// key the download lacks keeps its shipped entry.
template <class Map>
std::optional<Map> LoadJsonEntries(std::string_view file) {
  std::optional<Map> result;
  ReadTableLayers(file, [&](const Json& json) {
    Map layer = FromJson<Map>(json);
    if (!result) result.emplace();
    for (auto& [key, entry] : layer) result->insert_or_assign(key, std::move(entry));
  });
  return result;
}

/// The table as a `T`. A downloaded one that does not parse, or for which `check` returns false or throws
/// `DataError`, gives way to the shipped one. A shipped one that is faulty throws `DataError`.
template <class T>
std::optional<T> LoadJson(std::string_view file,
                          const std::type_identity_t<std::function<bool(const T&)>>& check = {}) {
  std::optional<T> result;
  ReadTable(file, [&](const Json& json) {
    T table = FromJson<T>(json);
    if (check && !check(table)) throw DataError("the table breaks its rules");
    result = std::move(table);
  });
  return result;
}

/// A shipped `Sprite`, `Template` or `Font`.
template <class T>
const T* Load(std::string_view file);

/// Builds the template as a child of `parent`, the last unless `index` says.
Node* LoadRes(std::string_view file, Node& parent, int index = -1);

/// The same, giving the `T` that the template's root is known to have.
template <class T>
T* LoadRes(std::string_view file, Node& parent) {
  Node* node = LoadRes(file, parent);
  return node ? &node->Get<T>() : nullptr;
}

const Sprite* LoadSprite(std::string_view file);

/// A sprite of an atlas, which is loaded at the first request and then kept.
const Sprite* LoadAtlasSprite(std::string_view atlasPath, std::string_view spriteName);
/// The same for an atlas that is loaded already; of any other, nothing.
const Sprite* FindSpriteFormBuffer(std::string_view atlasPath, std::string_view spriteName);
const Sprite* SpriteFormAtlas(std::span<const Sprite* const> atlas, std::string_view spriteName);
void LoadAtlas(std::string_view atlasPath);
void DeleteAtlas(std::string_view atlasPath);

}  // namespace twinpath::LoadMgr

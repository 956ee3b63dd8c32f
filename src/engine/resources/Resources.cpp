/*
 * Finds content by path below one folder and keeps sprites, fonts, sounds and templates once they
 * are made, so that a path asked for again gives the same object. Sprites exist only for entries
 * of the picture index, which the constructor reads first; texts are read anew at each call, and
 * fonts are built from them. The caches are maps, whose elements stay where they are as others are
 * added, so the pointers given out hold for as long as the `Resources` does.
 */
#include "engine/resources/Resources.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Files.h"
#include "engine/data/Serial.h"
#include "engine/text/Font.h"

namespace twinpath {
namespace {

/// Tables name resources, and a table may come from a server: no name may lead out of the folder.
bool StaysInside(std::string_view path) {
  // A leading slash would make `folder / path` drop the folder. Two dots are refused wherever they
  // stand, so "a..b" is refused too.
  return !path.starts_with('/') && path.find("..") == std::string_view::npos;
}

std::optional<std::string> ReadResource(const std::filesystem::path& folder, std::string_view path,
                                        std::string_view extension) {
  if (!StaysInside(path)) return std::nullopt;
  return ReadWholeFile(folder / fmt::format("{}{}", path, extension));
}

}  // namespace

Resources::Resources(std::filesystem::path folder) : folder_(std::move(folder)) {
  const std::optional<std::string> index = ReadWholeFile(folder_ / "pictures.json");
  if (!index) throw DataError(fmt::format("The game's assets are not in {}.", folder_.string()));
  for (auto& [path, entry] : Json::Parse(*index).Members()) pictureIndex_.emplace(path, entry);
}

std::optional<std::string> Resources::FindText(std::string_view path) const {
  if (auto table = ReadResource(folder_ / "data", path, ".json")) return table;
  return ReadResource(folder_ / "data", path, ".txt");
}

const Sprite* Resources::FindSprite(std::string_view path) {
  if (const auto known = sprites_.find(path); known != sprites_.end()) return &known->second;
  // Only paths in the index become file names here, so the path does not go through `StaysInside`.
  const auto entry = pictureIndex_.find(path);
  if (entry == pictureIndex_.end()) return nullptr;

  Sprite& sprite = sprites_[entry->first];
  sprite.path = path;
  sprite.file = folder_ / "bitmaps" / (sprite.path + ".bitmap");
  ReadJson(entry->second["size"], sprite.size);
  if (entry->second.Has("slice")) ReadJson(entry->second["slice"], sprite.slice);
  return &sprite;
}

std::vector<const Sprite*> Resources::FindAtlas(std::string_view path) {
  // The slash keeps "Img3" from taking in "Img30/1". Sorted keys put the atlas side by side, in
  // the order of text: "Img3/10" comes before "Img3/2".
  const std::string prefix = fmt::format("{}/", path);
  std::vector<const Sprite*> atlas;
  for (auto entry = pictureIndex_.lower_bound(prefix);
       entry != pictureIndex_.end() && entry->first.starts_with(prefix); ++entry) {
    atlas.push_back(FindSprite(entry->first));
  }
  return atlas;
}

const Font* Resources::FindFont(std::string_view path) {
  if (const auto known = fonts_.find(path); known != fonts_.end()) return known->second.get();
  const std::optional<std::string> definition = FindText(path);
  if (!definition) return nullptr;
  auto font = std::make_shared<Font>(Json::Parse(*definition), folder_ / "fonts");
  return fonts_.emplace(path, std::move(font)).first->second.get();
}

const AudioClip* Resources::FindSound(std::string_view path) {
  if (const auto known = sounds_.find(path); known != sounds_.end()) return known->second.get();
  if (!StaysInside(path)) return nullptr;
  // The .wav is tried first and wins when both exist; only an .ogg is marked as streamed.
  for (const bool streamed : {false, true}) {
    const AudioClip clip{std::string(path),
                         folder_ / "sounds" / fmt::format("{}.{}", path, streamed ? "ogg" : "wav"), streamed};
    if (std::error_code error; exists(clip.file, error))
      return (sounds_[clip.path] = std::make_shared<AudioClip>(clip)).get();
  }
  return nullptr;
}

const Template* Resources::FindTemplate(std::string_view path) {
  // The entry stays empty while its template is read, so that one which uses itself finds nothing.
  const auto [entry, isNew] = templates_.try_emplace(std::string(path));
  // A path without a file keeps its empty entry, so the disk is asked only once.
  if (isNew) {
    if (const auto text = ReadResource(folder_ / "layouts", path, ".json")) {
      try {
        entry->second = Template(entry->first, *text, *this);
      } catch (const DataError&) {
        // Left in place, the empty entry would turn the error into a mere absence at the next
        // request.
        templates_.erase(entry);
        throw;
      }
    }
  }
  return entry->second ? &*entry->second : nullptr;
}

std::vector<std::string> Resources::TemplatePaths() const {
  const std::filesystem::path layouts = folder_ / "layouts";
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(layouts)) {
    if (entry.is_regular_file())
      paths.push_back(entry.path().lexically_relative(layouts).replace_extension());
  }
  // Directories are listed in no set order.
  std::ranges::sort(paths);
  return paths;
}

}  // namespace twinpath

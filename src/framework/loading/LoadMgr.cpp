#include "framework/loading/LoadMgr.h"

#include <fmt/core.h>

#include <map>
#include <vector>

#include "engine/Application.h"
#include "engine/core/RunScoped.h"
#include "engine/resources/Resources.h"
#include "framework/loading/File.h"
#include "framework/logging/MDebug.h"

namespace twinpath::LoadMgr {
namespace {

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

std::optional<std::string> DownloadedText(std::string_view file, std::string_view type) {
  return Util::File::ReadLocalText(fmt::format("{}{}", file, type));
}

std::optional<std::string> ShippedText(std::string_view file) {
  return Reported(App().GetResources().FindText(file), "load text error file:", file);
}

Json ParseTable(const std::string& text) {
  if (MDebug::IsEnabled()) MDebug::Log("====LoadJson ajson:" + text);
  return Json::Parse(text);
}

}  // namespace

std::optional<std::string> LoadText(std::string_view file, std::string_view type) {
  if (auto text = DownloadedText(file, type)) return text;
  return ShippedText(file);
}

void ReadTable(std::string_view file, const std::function<void(const Json&)>& read) {
  try {
    if (const auto text = DownloadedText(file, ".json")) return read(ParseTable(*text));
  } catch (const DataError& error) {
    MDebug::LogError(fmt::format("The downloaded table {} is passed over: {}", file, error.what()));
  }
  try {
    if (const auto text = ShippedText(file)) read(ParseTable(*text));
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}", file, error.what()));
  }
}

void ReadTableLayers(std::string_view file, const std::function<void(const Json&)>& read) {
  try {
    if (const auto text = ShippedText(file)) read(ParseTable(*text));
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}", file, error.what()));
  }
  try {
    if (const auto text = DownloadedText(file, ".json")) read(ParseTable(*text));
  } catch (const DataError& error) {
    MDebug::LogError(fmt::format("The downloaded table {} is passed over: {}", file, error.what()));
  }
}

template <class T>
const T* Load(std::string_view file) {
  const T* found = nullptr;
  if constexpr (std::is_same_v<T, Sprite>) found = App().GetResources().FindSprite(file);
  if constexpr (std::is_same_v<T, Template>) found = App().GetResources().FindTemplate(file);
  if constexpr (std::is_same_v<T, Font>) found = App().GetResources().FindFont(file);
  return Reported(found, "load error file:", file);
}
template const Sprite* Load(std::string_view);
template const Font* Load(std::string_view);
template const Template* Load(std::string_view);

Node* LoadRes(std::string_view file, Node& parent, int index) {
  const Template* found = Reported(App().GetResources().FindTemplate(file), "load res error file:", file);
  return found ? &found->Instantiate(parent, index) : nullptr;
}

const Sprite* LoadSprite(std::string_view file) {
  return Reported(App().GetResources().FindSprite(file), "load texture2d error file:", file);
}

const Sprite* LoadAtlasSprite(std::string_view atlasPath, std::string_view spriteName) {
  RunScoped<Atlases>().lastPath = atlasPath;
  LoadAtlas(atlasPath);
  return FindSpriteFormBuffer(atlasPath, spriteName);
}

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
  if (!atlases.contains(atlasPath)) atlases.emplace(atlasPath, App().GetResources().FindAtlas(atlasPath));
}

void DeleteAtlas(std::string_view atlasPath) { RunScoped<Atlases>().byPath.erase(std::string(atlasPath)); }

}  // namespace twinpath::LoadMgr

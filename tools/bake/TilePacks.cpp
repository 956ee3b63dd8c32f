#include "bake/TilePacks.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "bake/BakeError.h"
#include "bake/Emoji.h"
#include "bake/Json.h"
#include "bake/TileFamily.h"

namespace twinpath::bake {
namespace {

void AddPack(Sprites& sprites, const fs::path& source, const TilePack& pack) {
  if (const size_t count = pack.drawings.size() + pack.emoji.size(); count != kPicturesPerPack) {
    throw BakeError(source,
                    fmt::format("pack {} has {} pictures, not {}", pack.number, count, kPicturesPerPack));
  }
  int picture = 0;
  for (const std::string& svg : pack.drawings)
    sprites.AddSvg(TileSprite(pack.number, ++picture), source, svg);
  for (const std::string& emoji : pack.emoji)
    sprites.AddEmoji(TileSprite(pack.number, ++picture), source, emoji);
}

/// A drawn pack takes its pictures from several families, a form from each in turn, so that its neighbouring
/// pictures, which a level deals together, differ in subject as well as in shape.
void AddDrawnPacks(Sprites& sprites, const fs::path& folder) {
  struct Picture {
    size_t form;
    size_t family;
    std::string svg;
  };
  struct Drawn {
    fs::path source;  ///< the family that names the pack first
    std::vector<Picture> pictures;
    std::vector<std::string> emoji;
  };
  std::map<int, Drawn> packs;
  size_t families = 0;
  const FamilyExpander expander(folder);
  ForEachSource(folder / "families", ".svg", [&](const fs::path& file, const std::string&) {
    FamilyPictures family = expander.Expand(ReadFile(file));
    for (const int number : family.packs) packs.try_emplace(number, Drawn{file});
    Drawn& first = packs.at(family.packs.front());
    first.emoji.insert(first.emoji.end(), family.emoji.begin(), family.emoji.end());
    for (auto& drawing : family.drawings) {
      packs.at(drawing.pack).pictures.push_back({drawing.form, families, std::move(drawing.svg)});
    }
    ++families;
  });
  for (auto& [number, pack] : packs) {
    std::ranges::stable_sort(pack.pictures, {}, [](const Picture& p) { return std::pair(p.form, p.family); });
    TilePack tiles{.number = number, .emoji = std::move(pack.emoji)};
    for (Picture& picture : pack.pictures) tiles.drawings.push_back(std::move(picture.svg));
    Blaming(pack.source, [&] { AddPack(sprites, pack.source, tiles); });
  }
}

}  // namespace

void AddTilePacks(Sprites& sprites, const fs::path& folder) {
  if (!fs::is_directory(folder)) return;
  const fs::path emoji_packs = folder / "emoji-packs.json";
  Blaming(emoji_packs, [&] {
    for (const auto& pack : ReadJson(emoji_packs)) {
      AddPack(sprites, emoji_packs,
              {.number = pack.at("pack"), .emoji = SplitEmoji(pack.at("pictures").get<std::string>())});
    }
  });
  AddDrawnPacks(sprites, folder);
}

}  // namespace twinpath::bake

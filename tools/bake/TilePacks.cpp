#include "bake/TilePacks.h"

#include <fmt/core.h>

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
  const FamilyExpander expander(folder);
  ForEachSource(folder / "families", ".svg", [&](const fs::path& file, const std::string&) {
    AddPack(sprites, file, expander.Expand(ReadFile(file)));
  });
}

}  // namespace twinpath::bake

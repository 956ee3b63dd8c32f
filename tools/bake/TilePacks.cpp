/*
 * Builds tile packs from two kinds of source: emoji lists, which are added as they are read, and
 * drawn families, which are first gathered by pack number. A family can feed several packs and a
 * pack can draw on several families, so drawn packs are added only after all families are
 * expanded. Between the two steps the image sets are checked against the families of each pack.
 * Both kinds end in AddPack, which enforces the size of a pack and numbers its sprites.
 */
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
  // The count runs on through both loops: with 24 drawings, the emoji are pictures 25 to 30.
  int picture = 0;
  for (const std::string& svg : pack.drawings)
    sprites.AddSvg(TileSprite(pack.number, ++picture), source, svg);
  for (const std::string& emoji : pack.emoji)
    sprites.AddEmoji(TileSprite(pack.number, ++picture), source, emoji);
}

/// A drawn pack takes its pictures from several families, a form from each in turn, so that its neighbouring
/// pictures, which a level deals together, differ in subject as well as in shape.
struct DrawnPack {
  // `form` and `family` are places in their lists, kept as the key by which AddDrawnPacks sorts.
  struct Picture {
    size_t form;
    size_t family;
    std::string svg;
  };

  std::vector<fs::path> families;  ///< the first names the pack first
  std::vector<Picture> pictures;
  std::vector<std::string> emoji;
};

std::map<int, DrawnPack> ExpandFamilies(const fs::path& folder) {
  std::map<int, DrawnPack> packs;
  size_t order = 0;
  const FamilyExpander expander(folder);
  ForEachSource(folder / "families", ".svg", [&](const fs::path& file, const std::string&) {
    FamilyPictures family = expander.Expand(ReadFile(file));
    // Creates the entry of each pack the family names, so the at() calls below find theirs. Expand
    // refuses an empty list, so front() is valid.
    for (const int number : family.packs) packs[number].families.push_back(file);
    DrawnPack& first = packs.at(family.packs.front());
    // Several families may name the same pack first, so their emoji are appended, not assigned.
    first.emoji.insert(first.emoji.end(), family.emoji.begin(), family.emoji.end());
    for (auto& drawing : family.drawings) {
      packs.at(drawing.pack).pictures.push_back({drawing.form, order, std::move(drawing.svg)});
    }
    // Numbers the families as they are visited, which settles their order within a round of forms.
    ++order;
  });
  return packs;
}

/// An image set that deals two packs of one family would show a form twice, in two looks.
void CheckImageSets(const fs::path& sets, const std::map<int, DrawnPack>& packs) {
  if (!fs::exists(sets)) return;
  Blaming(sets, [&] {
    int row = 0;
    for (const auto& set : ReadJson(sets)) {
      ++row;
      // Maps each family to the pack that brought it in, afresh for each set, since different sets
      // may share families.
      std::map<fs::path, int> dealt;
      for (const int pack : set.at("packid").get<std::vector<int>>()) {
        const auto drawn = packs.find(pack);
        // A pack that no family draws, such as an emoji pack, has no forms to repeat.
        if (drawn == packs.end()) continue;
        for (const fs::path& family : drawn->second.families) {
          // A drawn pack listed twice in one set is refused as well, since its families are then
          // already there.
          if (const auto [other, added] = dealt.emplace(family, pack); !added) {
            throw std::runtime_error(
                fmt::format("set {} deals packs {} and {}, which both show the forms of {}", row,
                            other->second, pack, family.filename().string()));
          }
        }
      }
    }
  });
}

void AddDrawnPacks(Sprites& sprites, std::map<int, DrawnPack> packs) {
  for (auto& [number, pack] : packs) {
    // Sorting by form and then family takes turns: families 0 and 1 with two forms each give
    // (0,0), (0,1), (1,0), (1,1). No two pictures of a pack share a key, so the order is fully
    // settled.
    std::ranges::sort(pack.pictures, {},
                      [](const DrawnPack::Picture& p) { return std::pair(p.form, p.family); });
    TilePack tiles{.number = number, .emoji = std::move(pack.emoji)};
    for (DrawnPack::Picture& picture : pack.pictures) tiles.drawings.push_back(std::move(picture.svg));
    const fs::path& source = pack.families.front();
    // A drawn pack has many sources, so its first family takes the blame for any failure.
    Blaming(source, [&] { AddPack(sprites, source, tiles); });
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
  std::map<int, DrawnPack> drawn = ExpandFamilies(folder);
  // The level tables lie beside the tiles, under the same parent. The check comes before the packs
  // are moved into AddDrawnPacks.
  CheckImageSets(folder.parent_path() / "data" / "Json" / "cfgAtlas.json", drawn);
  AddDrawnPacks(sprites, std::move(drawn));
}

}  // namespace twinpath::bake

#include "bake/TilePacks.h"

#include <fmt/core.h>

#include "bake/Emoji.h"
#include "bake/Json.h"

namespace twinpath::bake {
namespace {

/// Calls `add` with the sprite name and the source of each picture of a pack, which must be complete.
template <typename Add>
void ForEachPicture(int pack, const std::vector<std::string>& pictures, const Add& add) {
  if (pictures.size() != kPicturesPerPack) {
    throw std::runtime_error(
        fmt::format("pack {} has {} pictures, not {}", pack, pictures.size(), kPicturesPerPack));
  }
  int number = 0;
  for (const std::string& picture : pictures) add(fmt::format("ImgPack/Img{}/{}", pack, ++number), picture);
}

}  // namespace

void AddTilePacks(Sprites& sprites, const fs::path& folder) {
  ForEachSource(folder, ".json", [&](const fs::path& file, const std::string&) {
    for (const auto& pack : ReadJson(file)) {
      ForEachPicture(
          pack.at("pack"), SplitEmoji(pack.at("pictures").get<std::string>()),
          [&](const std::string& name, const std::string& emoji) { sprites.AddEmoji(name, file, emoji); });
    }
  });
}

}  // namespace twinpath::bake

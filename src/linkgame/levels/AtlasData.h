#pragma once

#include <string>
#include <vector>

namespace twinpath {

class Sprite;

/// An image set: the packs that a board's tiles come from.
struct AtlasData {
  std::vector<int> packid;
  /// How many pictures of each pack are dealt.
  std::vector<int> count;

  /// The kinds to deal: of each pack, neighbouring pictures from a random start.
  std::vector<int> GetIndexs() const;
  /// Every picture of every pack.
  std::vector<int> GetFixedIndexs() const;
  /// Drops the packs from the loader's cache.
  void DeleteAtlas() const;

  void Describe(auto&& field) {
    field("packid", packid);
    field("count", count);
  }
};

/// The resource path of a pack's pictures.
std::string PackPath(int pack);

/// The picture of a tile kind.
const Sprite* LoadKindSprite(int kind);

}  // namespace twinpath

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/Files.h"

namespace twinpath::bake {

/// One pack of tile pictures.
struct TilePack {
  int number = 0;
  std::vector<std::string> drawings;  ///< SVG documents; they come first.
  std::vector<std::string> emoji;
};

/// What a family gives its packs.
struct FamilyPictures {
  /// One picture, for one of the family's packs.
  struct Drawing {
    int pack = 0;
    size_t form = 0;  ///< the form's place in the family
    std::string svg;
  };

  std::vector<int> packs;
  std::vector<Drawing> drawings;
  std::vector<std::string> emoji;  ///< They complete the first pack.
};

/// Expands a family, a few forms that each list their patterns and palettes, into drawings for its packs.
/// assets/tiles/frame.svg describes the format.
class FamilyExpander {
 public:
  /// Reads the frame and the palettes that all families in `folder` share.
  explicit FamilyExpander(const fs::path& folder);

  FamilyPictures Expand(const std::string& family) const;

 private:
  using Palette = std::map<std::string, std::string>;

  /// One picture of a family.
  struct Look {
    std::string form;
    size_t place = 0;
    size_t pack = 0;  ///< the index in the family's packs
    std::string pattern;
    std::string palette;
  };

  static std::vector<Look> Looks(std::string_view family, size_t packs);
  std::string Draw(const std::string& family, const Look& look) const;

  std::string frame_;
  std::map<std::string, Palette> palettes_;
};

}  // namespace twinpath::bake

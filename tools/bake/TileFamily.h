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

/// Expands a family, a few forms that each list their patterns and palettes, into a pack of drawings.
/// assets/tiles/frame.svg describes the format.
class FamilyExpander {
 public:
  /// Reads the frame and the palettes that all families in `folder` share.
  explicit FamilyExpander(const fs::path& folder);

  TilePack Expand(const std::string& family) const;

 private:
  using Palette = std::map<std::string, std::string>;

  /// One picture of a family.
  struct Look {
    std::string form;
    std::string pattern;
    std::string palette;
  };

  static std::vector<Look> Looks(std::string_view family);
  std::string Draw(const std::string& family, const Look& look) const;

  std::string frame_;
  std::map<std::string, Palette> palettes_;
};

}  // namespace twinpath::bake

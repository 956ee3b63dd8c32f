#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/Plan.h"

namespace twinpath::bake {

/// Adds sprites to a plan, and keeps the index that tells the game their sizes.
class Sprites {
 public:
  explicit Sprites(Plan& plan) : plan_(plan) {}

  /// Adds an SVG document, or each of the variants that it lists. An element written exactly
  /// `<image href="picture:Kit/SlabGreen"/>` is replaced by the source of that sprite, which must have been
  /// added earlier (sources are read in the order of their paths). The two then share their ids.
  void AddSvg(const std::string& name, const fs::path& source, const std::string& svg);
  /// Adds an emoji. Naming the same emoji the same way twice is allowed.
  void AddEmoji(const std::string& name, const fs::path& source, const std::string& emoji);
  /// Adds the index of all sprites so far.
  void AddIndex(const fs::path& source);

 private:
  /// A sprite's measures, in canvas units.
  struct Entry {
    double width = 0;
    double height = 0;
    std::vector<double> slice;  ///< Left, top, right and bottom; empty unless it is nine-slice.
    std::string emoji;
    std::string svg;
  };

  std::string EmbedPictures(std::string svg) const;
  void AddDrawing(const std::string& name, const fs::path& source, const std::string& svg);
  void Add(const std::string& name, Entry entry, Job job);

  Plan& plan_;
  std::map<std::string, Entry> index_;
};

}  // namespace twinpath::bake

#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace twinpath {

/// A baked picture. `Resources` owns it for the whole run, so a plain `const Sprite*` is safe to keep.
class Sprite : public Picture {
 public:
  /// Its resource path, such as "ImgPack/Img3/12".
  std::string path;
  std::filesystem::path file;
  /// The size it was drawn for, in canvas units.
  Vec2 size{};
  /// The borders that keep their size when it is stretched; all zero unless it is nine-slice.
  Insets slice;

  /// The last part of the path.
  std::string_view Name() const { return std::string_view(path).substr(path.rfind('/') + 1); }
  /// The size of the file's picture, in pixels.
  Vec2 PixelSize() const;
  Bitmap Pixels() const override;
  /// Large pictures are baked at half their size too, which saves reading the whole and reducing it.
  Bitmap Reduced(int halvings) const override;
  int Area() const override { return static_cast<int>(PixelSize().x * PixelSize().y); }
  /// Those read whole or at half size, which are baked.
  std::optional<Vec2Int> SizeInBands(int halvings) const override;
  bool MakeInBands(int halvings, const BandSink& sink) const override;
  void ReportMissing() const override;

 private:
  /// The baked file that holds the pixels halved so many times, if there is one.
  std::optional<std::filesystem::path> FileHalved(int halvings) const;

  mutable Vec2 pixelSize_{};
  mutable std::optional<bool> halfBaked_;
};

}  // namespace twinpath

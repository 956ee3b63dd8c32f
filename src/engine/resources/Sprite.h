#pragma once

#include <filesystem>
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
  void ReportMissing() const override;

 private:
  mutable Vec2 pixelSize_{};
};

}  // namespace twinpath

/*
 * Defines the interface through which a picture file becomes a bitmap, or nothing.
 */
#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/Bitmap.h"

namespace twinpath {

/// Reads picture files.
class PictureDecoder {
 public:
  virtual ~PictureDecoder() = default;
  virtual std::optional<Bitmap> Decode(const std::filesystem::path& file) = 0;
};

}  // namespace twinpath

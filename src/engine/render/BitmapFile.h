#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"

/// The form that sprites are baked into: a header, and the pixels as they go to the display, in one LZ4
/// block. For our drawings that is about as small as a PNG, and ten times as quick to read.
namespace twinpath::BitmapFile {

struct Header {
  uint16_t width = 0;
  uint16_t height = 0;
};

std::string Encode(const Bitmap& bitmap);
/// Nothing when the bytes are damaged.
std::optional<Bitmap> Decode(std::string_view bytes);

}  // namespace twinpath::BitmapFile

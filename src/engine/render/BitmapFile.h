#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"

/// The form that sprites are baked into: a header, the sizes of the bands, and the pixels as they go to the
/// display, each band of rows in an LZ4 block of its own. For our drawings that is about as small as a PNG,
/// and ten times as quick to read; and the bands of a large picture are read side by side.
namespace twinpath::BitmapFile {

struct Header {
  uint16_t width = 0;
  uint16_t height = 0;
  /// The rows of each band but the last, which may have fewer.
  uint16_t bandRows = 0;
};

std::string Encode(const Bitmap& bitmap);
/// Nothing when the bytes are damaged.
std::optional<Bitmap> Decode(std::string_view bytes);

}  // namespace twinpath::BitmapFile

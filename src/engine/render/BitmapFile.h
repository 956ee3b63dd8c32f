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
/// Gives the bands to `sink` on this thread while others, as many as the cores allow, read those that follow,
/// so that the whole picture is never in memory at once. False when the bytes are damaged, and then the bands
/// given so far are not all.
bool DecodeInBands(std::string_view bytes, const BandSink& sink);

}  // namespace twinpath::BitmapFile

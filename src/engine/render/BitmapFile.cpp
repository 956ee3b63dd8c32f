#include "engine/render/BitmapFile.h"

#include <lz4hc.h>

#include <cstring>

namespace twinpath::BitmapFile {
namespace {

constexpr int kLongestSide = 8192;

int BytesOf(const Bitmap& bitmap) { return static_cast<int>(bitmap.pixels.size() * sizeof(Bitmap::Pixel)); }

}  // namespace

std::string Encode(const Bitmap& bitmap) {
  const Header header{static_cast<uint16_t>(bitmap.width), static_cast<uint16_t>(bitmap.height)};
  const int room = LZ4_compressBound(BytesOf(bitmap));
  std::string bytes(sizeof header + room, 0);
  std::memcpy(bytes.data(), &header, sizeof header);
  const int used = LZ4_compress_HC(reinterpret_cast<const char*>(bitmap.pixels.data()), &bytes[sizeof header],
                                   BytesOf(bitmap), room, LZ4HC_CLEVEL_DEFAULT);
  bytes.resize(sizeof header + used);
  return bytes;
}

std::optional<Bitmap> Decode(std::string_view bytes) {
  Header header;
  if (bytes.size() < sizeof header) return std::nullopt;
  std::memcpy(&header, bytes.data(), sizeof header);
  bytes.remove_prefix(sizeof header);
  if (header.width > kLongestSide || header.height > kLongestSide) return std::nullopt;

  Bitmap bitmap(header.width, header.height);
  const int decoded = LZ4_decompress_safe(bytes.data(), reinterpret_cast<char*>(bitmap.pixels.data()),
                                          static_cast<int>(bytes.size()), BytesOf(bitmap));
  if (decoded != BytesOf(bitmap)) return std::nullopt;
  return bitmap;
}

}  // namespace twinpath::BitmapFile

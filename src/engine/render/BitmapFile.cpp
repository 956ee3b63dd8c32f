#include "engine/render/BitmapFile.h"

#include <lz4hc.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace twinpath::BitmapFile {
namespace {

constexpr int kLongestSide = 8192;
/// Bands of about a megabyte in a background: enough of them to share among a few threads, and few enough
/// that LZ4 finds as many repeats as in one block.
constexpr int kBandBytes = 1 << 20;
/// A picture of fewer bands is read on the one thread, which is quicker than starting others.
constexpr int kLeastBandsShared = 3;
/// With the thread that asks, as many as a phone has big cores.
constexpr int kMostHelpers = 3;

using BandSize = uint32_t;

int RowBytes(int width) { return width * static_cast<int>(sizeof(Bitmap::Pixel)); }

int BandsOf(const Header& header) {
  return header.bandRows == 0 ? 0 : (header.height + header.bandRows - 1) / header.bandRows;
}

/// Runs `work` for each number below `count`, on this thread and on as many as `helpers` others.
template <typename Work>
void SideBySide(int count, int helpers, const Work& work) {
  std::atomic<int> next = 0;
  const auto take = [&] {
    for (int i = next++; i < count; i = next++) work(i);
  };
  std::vector<std::jthread> others;
  for (int i = 0; i < helpers; ++i) others.emplace_back(take);
  take();
}

}  // namespace

std::string Encode(const Bitmap& bitmap) {
  const int rowBytes = RowBytes(bitmap.width);
  const int bandRows = std::clamp(kBandBytes / std::max(rowBytes, 1), 1, std::max(bitmap.height, 1));
  const Header header{static_cast<uint16_t>(bitmap.width), static_cast<uint16_t>(bitmap.height),
                      static_cast<uint16_t>(bandRows)};
  const int bands = BandsOf(header);
  std::string bytes(sizeof header + bands * sizeof(BandSize), 0);
  std::memcpy(bytes.data(), &header, sizeof header);
  const char* pixels = reinterpret_cast<const char*>(bitmap.pixels.data());
  for (int band = 0; band < bands; ++band) {
    const int first = band * bandRows, rows = std::min(bandRows, bitmap.height - first);
    const int room = LZ4_compressBound(rows * rowBytes);
    const size_t at = bytes.size();
    bytes.resize(at + room);
    const BandSize used =
        LZ4_compress_HC(pixels + first * rowBytes, &bytes[at], rows * rowBytes, room, LZ4HC_CLEVEL_DEFAULT);
    bytes.resize(at + used);
    std::memcpy(&bytes[sizeof header + band * sizeof used], &used, sizeof used);
  }
  return bytes;
}

std::optional<Bitmap> Decode(std::string_view bytes) {
  Header header;
  if (bytes.size() < sizeof header) return std::nullopt;
  std::memcpy(&header, bytes.data(), sizeof header);
  bytes.remove_prefix(sizeof header);
  if (header.width > kLongestSide || header.height > kLongestSide) return std::nullopt;
  if (header.bandRows == 0 && header.height > 0) return std::nullopt;

  // Where each band's block begins, checked before any is read.
  const int bands = BandsOf(header);
  if (bytes.size() < bands * sizeof(BandSize)) return std::nullopt;
  std::vector<std::string_view> blocks(bands);
  size_t at = bands * sizeof(BandSize);
  for (int band = 0; band < bands; ++band) {
    BandSize size = 0;
    std::memcpy(&size, &bytes[band * sizeof size], sizeof size);
    if (size > bytes.size() - at) return std::nullopt;
    blocks[band] = bytes.substr(at, size);
    at += size;
  }
  if (at != bytes.size()) return std::nullopt;

  Bitmap bitmap = Bitmap::Unfilled(header.width, header.height);
  const int rowBytes = RowBytes(header.width);
  std::atomic<bool> whole = true;
  const auto decode = [&](int band) {
    const int first = band * header.bandRows, rows = std::min<int>(header.bandRows, header.height - first);
    char* into = reinterpret_cast<char*>(bitmap.pixels.data()) + first * rowBytes;
    const std::string_view block = blocks[band];
    if (LZ4_decompress_safe(block.data(), into, static_cast<int>(block.size()), rows * rowBytes) !=
        rows * rowBytes) {
      whole = false;
    }
  };
  const int helpers = bands < kLeastBandsShared ? 0 : std::min(bands - 1, kMostHelpers);
  SideBySide(bands, helpers, decode);
  if (!whole) return std::nullopt;
  return bitmap;
}

}  // namespace twinpath::BitmapFile

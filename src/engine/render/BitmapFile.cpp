#include "engine/render/BitmapFile.h"

#include <lz4hc.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/render/PictureThreads.h"

namespace twinpath::BitmapFile {
namespace {

constexpr int kLongestSide = 8192;
/// Bands of about a megabyte in a background: enough of them to share among a few threads, and few enough
/// that LZ4 finds as many repeats as in one block.
constexpr int kBandBytes = 1 << 20;
/// A picture of fewer bands is read on the one thread, which is quicker than starting others.
constexpr int kLeastBandsShared = 3;

using BandSize = uint32_t;

int RowBytes(int width) { return width * static_cast<int>(sizeof(Bitmap::Pixel)); }

int BandsOf(const Header& header) {
  return header.bandRows == 0 ? 0 : (header.height + header.bandRows - 1) / header.bandRows;
}

/// A file's header and where each band's block is, checked before any is read.
struct Layout {
  Header header;
  std::vector<std::string_view> blocks;

  int Bands() const { return static_cast<int>(blocks.size()); }
  int Top(int band) const { return band * header.bandRows; }
  int Rows(int band) const { return std::min<int>(header.bandRows, header.height - Top(band)); }
  /// The helpers worth asking for; `PictureThreads` may lend fewer.
  int Helpers() const {
    return Bands() < kLeastBandsShared ? 0 : std::min(Bands() - 1, PictureThreads::kMostAtOnce);
  }

  /// Reads one band into `into`, which has room for its rows.
  bool Read(int band, char* into) const {
    const int bytes = Rows(band) * RowBytes(header.width);
    return LZ4_decompress_safe(blocks[band].data(), into, static_cast<int>(blocks[band].size()), bytes) ==
           bytes;
  }
};

std::optional<Layout> LayoutOf(std::string_view bytes) {
  Layout layout;
  Header& header = layout.header;
  if (bytes.size() < sizeof header) return std::nullopt;
  std::memcpy(&header, bytes.data(), sizeof header);
  bytes.remove_prefix(sizeof header);
  if (header.width > kLongestSide || header.height > kLongestSide) return std::nullopt;
  if (header.bandRows == 0 && header.height > 0) return std::nullopt;

  const int bands = BandsOf(header);
  if (bytes.size() < bands * sizeof(BandSize)) return std::nullopt;
  size_t at = bands * sizeof(BandSize);
  for (int band = 0; band < bands; ++band) {
    BandSize size = 0;
    std::memcpy(&size, &bytes[band * sizeof size], sizeof size);
    if (size > bytes.size() - at) return std::nullopt;
    layout.blocks.push_back(bytes.substr(at, size));
    at += size;
  }
  if (at != bytes.size()) return std::nullopt;
  return layout;
}

/// Runs `work` for each number below `count`, on this thread and on as many as `helpers` others, as far as
/// the cores allow. `work` must not throw, as it may run on a helper.
template <typename Work>
void SideBySide(int count, int helpers, const Work& work) {
  std::atomic<int> next = 0;
  const auto take = [&] {
    for (int i = next++; i < count; i = next++) work(i);
  };
  const PictureThreads::Lent lent(helpers);
  const std::vector<std::jthread> others = PictureThreads::StartUpTo(lent.Count(), take);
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
  const std::optional<Layout> layout = LayoutOf(bytes);
  if (!layout) return std::nullopt;
  Bitmap bitmap = Bitmap::Unfilled(layout->header.width, layout->header.height);
  char* pixels = reinterpret_cast<char*>(bitmap.pixels.data());
  std::atomic<bool> whole = true;
  SideBySide(layout->Bands(), layout->Helpers(), [&](int band) {
    if (!layout->Read(band, pixels + layout->Top(band) * RowBytes(bitmap.width))) whole = false;
  });
  if (!whole) return std::nullopt;
  return bitmap;
}

bool DecodeInBands(std::string_view bytes, const BandSink& sink) {
  const std::optional<Layout> layout = LayoutOf(bytes);
  if (!layout) return false;
  // The helpers read ahead into a few buffers, each band into its own in turn; this thread gives them on, and
  // reads those itself that no helper has begun, as it must when the cores leave it none.
  enum class State { Waiting, Read, Damaged };
  const PictureThreads::Lent lent(std::max(layout->Helpers(), 1));
  const int bands = layout->Bands(), buffers = lent.Count() + 1;
  std::vector<Bitmap> buffer(buffers, Bitmap::Unfilled(layout->header.width, layout->header.bandRows));
  std::vector<State> states(bands, State::Waiting);
  std::mutex mutex;
  std::condition_variable_any changed;
  int nextToRead = 0, given = 0;

  // Called with `lock` held, for the band that is next to read; it cannot throw, as it may run on a helper.
  const auto readNext = [&](std::unique_lock<std::mutex>& lock) {
    const int band = nextToRead++;
    Bitmap& into = buffer[band % buffers];
    lock.unlock();
    into.height = layout->Rows(band);
    into.pixels.resize(into.height * into.width);  // never more than the buffer was made with
    const bool intact = layout->Read(band, reinterpret_cast<char*>(into.pixels.data()));
    lock.lock();
    states[band] = intact ? State::Read : State::Damaged;
    changed.notify_all();
  };
  const auto read = [&](const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [&] { return nextToRead < std::min(bands, given + buffers); })) {
      readNext(lock);
    }
  };
  // However this ends, the helpers are stopped and waited for before anything that they use goes.
  const std::vector<std::jthread> readers = PictureThreads::StartUpTo(lent.Count(), read);

  for (int band = 0; band < bands; ++band) {
    std::unique_lock lock(mutex);
    if (nextToRead == band) readNext(lock);
    changed.wait(lock, [&] { return states[band] != State::Waiting; });
    if (states[band] == State::Damaged) return false;
    lock.unlock();
    sink(layout->Top(band), buffer[band % buffers]);
    lock.lock();
    ++given;
    changed.notify_all();
  }
  return true;
}

}  // namespace twinpath::BitmapFile

#include "engine/render/TextureCache.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <new>

#include "engine/core/Log.h"
#include "engine/render/PictureThreads.h"

namespace twinpath {
namespace {

constexpr int kPageSize = 2048;
constexpr Vec2Int kLargestPacked{1024, 400};
constexpr int kAreaSureToFit = kPageSize * kPageSize / 3;
constexpr int kAreaOfAScene = 720 * 1280;
constexpr int kShelfStep = 16;
constexpr int kIdleFramesAllowed = 120;
constexpr size_t kMostSpares = 1;

/// The time that the calling thread spends off its core while timed: waiting for others, or for the disk.
struct OffCpu {
  double milliseconds = 0;

  class Timing {
   public:
    explicit Timing(OffCpu& total)
        : total_(total), wall_(Now(CLOCK_MONOTONIC)), cpu_(Now(CLOCK_THREAD_CPUTIME_ID)) {}
    Timing(const Timing&) = delete;
    ~Timing() {
      total_.milliseconds += (Now(CLOCK_MONOTONIC) - wall_) - (Now(CLOCK_THREAD_CPUTIME_ID) - cpu_);
    }

   private:
    static double Now(clockid_t clock) {
      timespec time{};
      clock_gettime(clock, &time);
      return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    }
    OffCpu& total_;
    double wall_, cpu_;
  };
};

/// Kept on a texture of its own rather than packed.
bool IsLarge(Vec2Int size) { return size.x > kLargestPacked.x || size.y > kLargestPacked.y; }

/// Says why a picture could not be made, which is then shown as one that cannot be read. Running out of
/// memory is no fault of the picture's, and ends the game like any other failure.
void ReportFailure(const std::exception& error) {
  if (dynamic_cast<const std::bad_alloc*>(&error)) throw;
  Log::Error(fmt::format("A picture cannot be made: {}", error.what()));
}

}  // namespace

TextureCache::TextureCache(Display& display)
    : display_(display), loader_(PictureThreads::Loaders(), kLargestPacked) {}

TextureCache::~TextureCache() {
  for (const Page& page : pages_) display_.DestroyTexture(page.texture);
  for (const auto& [key, large] : large_) display_.DestroyTexture(large.place.texture);
  for (const Spare& spare : spares_) display_.DestroyTexture(spare.texture);
}

void TextureCache::BeginFrame() {
  changed_ = repacked_ = missed_ = false;
  gathering_ = true;
  DropLarge(kIdleFramesAllowed);
  if (pages_.size() > 1 && PackedAreaInUse() < kAreaSureToFit) Repack();
  ++frame_;
}

TextureCache::Place TextureCache::Find(const Picture& picture, int halvings) {
  const uint64_t key = picture.Id() << 8 | halvings;
  for (auto* entries : {&packed_, &large_}) {
    if (const auto found = entries->find(key); found != entries->end()) {
      found->second.lastFrame = frame_;
      return found->second.place;
    }
  }
  // A scene's background that can be made in bands is made so when it is placed, and never whole: a switch
  // shows two of them, and a third in memory would take more than the heap keeps ready. Smaller pictures are
  // made side by side on the loader's threads.
  const std::optional<Vec2Int> inBands = picture.SizeInBands(halvings);
  const bool largeInBands = inBands && inBands->x * inBands->y > kAreaOfAScene;
  if (gathering_) {
    if (!largeInBands) loader_.Request(picture, halvings);
    missed_ = true;
    return {};
  }
  if (overflowed_) return {};
  if (largeInBands) {
    if (const std::optional<Place> place = KeepApartInBands(picture, halvings, *inBands)) {
      changed_ = true;
      return (large_[key] = {*place, inBands->x * inBands->y, frame_, *inBands}).place;
    }
  }

  PictureLoader::Made made;
  try {
    made = loader_.Take(picture, halvings);
  } catch (const std::exception& error) {
    ReportFailure(error);
  }
  if (made.pixels.pixels.empty()) {
    picture.ReportMissing();
    made.pixels = Bitmap(1, 1);
  }
  changed_ = true;
  const int border = made.framed ? 2 : 0;
  const int area = (made.pixels.width - border) * (made.pixels.height - border);
  // The place comes first: keeping a scene apart may let go of others, and so change the entries.
  const Vec2Int size(made.pixels.width, made.pixels.height);
  const bool large = !made.framed && IsLarge(size);
  const Entry entry{large ? KeepApart(made.pixels) : Pack(std::move(made)), area, frame_, size};
  return ((large ? large_ : packed_)[key] = entry).place;
}

void TextureCache::Repack() {
  for (; pages_.size() > 1; pages_.pop_back()) display_.DestroyTexture(pages_.back().texture);
  pages_.front().shelves.clear();
  packed_.clear();
  overflowed_ = missed_ = false;
  repacked_ = gathering_ = true;
}

void TextureCache::DropLarge(int idleFrames) {
  std::erase_if(large_, [&](const auto& large) {
    const bool idle = frame_ - large.second.lastFrame > idleFrames;
    if (!idle) return false;
    spares_.push_back({large.second.size, large.second.place.texture});
    if (spares_.size() > kMostSpares) {
      display_.DestroyTexture(spares_.front().texture);
      spares_.erase(spares_.begin());
    }
    return true;
  });
}

int TextureCache::PackedAreaInUse() const {
  int area = 0;
  for (const auto& [key, entry] : packed_) area += entry.lastFrame == frame_ ? entry.area : 0;
  return area;
}

std::optional<Vec2Int> TextureCache::Page::Reserve(Vec2Int size) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) {
    return s.height >= height && s.height <= height * 3 / 2 && s.used + size.x <= kPageSize;
  });
  if (shelf == shelves.end()) {
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + height > kPageSize) return std::nullopt;
    shelf = shelves.insert(shelves.end(), {top, height, 0});
  }
  shelf->used += size.x;
  return Vec2Int(shelf->used - size.x, shelf->top);
}

TextureCache::Place TextureCache::Pack(PictureLoader::Made made) {
  const Bitmap framed = made.framed ? std::move(made.pixels) : made.pixels.WithBorder();
  const Vec2Int size(framed.width, framed.height);
  const Vec2Int inner = size - 2;
  std::optional<Vec2Int> corner = pages_.empty() ? std::nullopt : pages_.back().Reserve(size);
  overflowed_ = !corner && !pages_.empty() && !repacked_;
  if (overflowed_) return {};
  if (!corner) corner = pages_.emplace_back(Page{display_.CreateTexture(Vec2Int(kPageSize))}).Reserve(size);

  const TextureId texture = pages_.back().texture;
  display_.Upload(texture, *corner, framed);
  return {texture, Vec2(corner->x + 1, corner->y + 1 + inner.y) / float{kPageSize},
          Vec2(inner.x, -inner.y) / float{kPageSize}};
}

TextureId TextureCache::TextureApart(Vec2Int size) {
  // A new scene makes room for itself, or hurrying through the screens would pile their backgrounds up.
  if (size.x * size.y > kAreaOfAScene) DropLarge(1);
  const auto spare = std::ranges::find(spares_, size, &Spare::size);
  if (spare == spares_.end()) return display_.CreateTexture(size);
  const TextureId texture = spare->texture;
  spares_.erase(spare);
  return texture;
}

TextureCache::Place TextureCache::KeepApart(const Bitmap& pixels) {
  const TextureId texture = TextureApart({pixels.width, pixels.height});
  display_.Upload(texture, {0, 0}, pixels);
  return {texture, {0, 1}, {1, -1}};
}

std::optional<TextureCache::Place> TextureCache::KeepApartInBands(const Picture& picture, int halvings,
                                                                  Vec2Int size) {
  const TextureId texture = TextureApart(size);
  // What this thread does itself, reading the file and the bands that no helper has begun, is its own work
  // and no wait; nor is uploading, which is the display's.
  OffCpu waiting, uploading;
  const auto upload = [&](int top, const Bitmap& band) {
    const OffCpu::Timing timing(uploading);
    display_.Upload(texture, {0, top}, band);
  };
  bool made = false;
  try {
    const OffCpu::Timing timing(waiting);
    made = picture.MakeInBands(halvings, upload);
  } catch (const std::exception& error) {
    display_.DestroyTexture(texture);
    ReportFailure(error);
    return std::nullopt;
  }
  waitedForBands_ += std::max(waiting.milliseconds - uploading.milliseconds, 0.0);
  if (made) return Place{texture, {0, 1}, {1, -1}};
  display_.DestroyTexture(texture);
  return std::nullopt;
}

}  // namespace twinpath

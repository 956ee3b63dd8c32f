#include "engine/render/TextureCache.h"

#include <algorithm>

namespace twinpath {
namespace {

constexpr int kPageSize = 2048;
constexpr int kLargestPacked = 760;
constexpr int kShelfStep = 16;
constexpr int kIdleFramesAllowed = 120;

}  // namespace

TextureCache::~TextureCache() {
  DropPages();
  for (const auto& [key, large] : large_) display_.DestroyTexture(large.place.texture);
}

void TextureCache::BeginFrame() {
  changed_ = false;
  for (auto& [key, large] : large_) {
    if (++large.idleFrames > kIdleFramesAllowed) display_.DestroyTexture(large.place.texture);
  }
  std::erase_if(large_, [](const auto& entry) { return entry.second.idleFrames > kIdleFramesAllowed; });

  // Pictures spread over two pages cost a draw call at every change of page. Unless one frame alone needs
  // that many pages, most of what they hold belongs to screens long gone.
  if (justDropped_) pageAllowance_ = std::max<size_t>(pages_.size(), 1);
  justDropped_ = pages_.size() > pageAllowance_;
  if (justDropped_) DropPages();
}

TextureCache::Place TextureCache::Find(const Picture& picture, int halvings) {
  const uint64_t key = picture.Id() << 8 | halvings;
  if (const auto found = packed_.find(key); found != packed_.end()) return found->second;
  if (const auto found = large_.find(key); found != large_.end()) {
    found->second.idleFrames = 0;
    return found->second.place;
  }

  Bitmap pixels = picture.Pixels();
  if (pixels.pixels.empty()) pixels = Bitmap(1, 1);
  for (int i = 0; i < halvings; ++i) pixels = pixels.Halved();
  changed_ = true;
  if (std::max(pixels.width, pixels.height) > kLargestPacked) return large_[key].place = KeepApart(pixels);
  return packed_[key] = Pack(pixels);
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

TextureCache::Place TextureCache::Pack(const Bitmap& pixels) {
  const Bitmap framed = pixels.WithBorder();
  const Vec2Int size(framed.width, framed.height);
  std::optional<Vec2Int> corner = pages_.empty() ? std::nullopt : pages_.back().Reserve(size);
  if (!corner) corner = pages_.emplace_back(Page{display_.CreateTexture(Vec2Int(kPageSize))}).Reserve(size);

  const TextureId texture = pages_.back().texture;
  display_.Upload(texture, *corner, framed);
  return {texture, Vec2(corner->x + 1, corner->y + 1 + pixels.height) / float{kPageSize},
          Vec2(pixels.width, -pixels.height) / float{kPageSize}};
}

TextureCache::Place TextureCache::KeepApart(const Bitmap& pixels) {
  const TextureId texture = display_.CreateTexture({pixels.width, pixels.height});
  display_.Upload(texture, {0, 0}, pixels);
  return {texture, {0, 1}, {1, -1}};
}

void TextureCache::DropPages() {
  for (const Page& page : pages_) display_.DestroyTexture(page.texture);
  pages_.clear();
  packed_.clear();
}

}  // namespace twinpath

#include "desktop/SdlFontLoader.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "desktop/SdlPointer.h"
#include "engine/core/Files.h"
#include "engine/text/Unicode.h"

namespace twinpath {
namespace {

/// SDL_ttf measures in whole pixels: at this size they are fine enough to stand for any other.
constexpr int kMeasuringSize = 1000;

/// SDL_ttf shares one library among its fonts, in which fonts may only be opened and closed one at a time.
std::mutex library;

/// One opening of a font file, which keeps its size between calls.
struct Opened {
  TTF_Font* font = nullptr;
  int size = kMeasuringSize;

  explicit Opened(const std::string& bytes) {
    const std::scoped_lock lock(library);
    TTF_Init();
    font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), std::ssize(bytes)), true, size);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
  }
  Opened(const Opened&) = delete;
  ~Opened() {
    const std::scoped_lock lock(library);
    if (font) TTF_CloseFont(font);
    TTF_Quit();
  }

  void SetSize(int pixelsPerEm) {
    if (std::exchange(size, pixelsPerEm) != pixelsPerEm) TTF_SetFontSize(font, pixelsPerEm);
  }

  GlyphMetrics PixelMetrics(char32_t code, int pixelsPerEm) {
    SetSize(pixelsPerEm);
    Vec2Int min{}, max{};
    int advance = 0;
    TTF_GlyphMetrics32(font, code, &min.x, &max.x, &min.y, &max.y, &advance);
    return {static_cast<float>(advance), {min, max}};
  }
};

class SdlTypeface : public Typeface {
 public:
  explicit SdlTypeface(const std::filesystem::path& file)
      : bytes_(ReadWholeFile(file).value_or("")), measuring_(bytes_) {}
  SdlTypeface(const SdlTypeface&) = delete;

  bool IsOpen() const { return measuring_.font != nullptr; }

  std::optional<GlyphMetrics> Measure(char32_t code) override {
    if (!TTF_GlyphIsProvided32(measuring_.font, code)) return std::nullopt;
    GlyphMetrics metrics = measuring_.PixelMetrics(code, kMeasuringSize);
    metrics.advance /= kMeasuringSize;
    metrics.ink.min /= kMeasuringSize;
    metrics.ink.max /= kMeasuringSize;
    return metrics;
  }

  // Only shaping sees the kerning of a modern font. The spaces keep overhanging ink out of the width.
  float Kerning(char32_t left, char32_t right) override {
    measuring_.SetSize(kMeasuringSize);
    const std::string pair = EncodeUtf8(std::u32string{U' ', left, right, U' '});
    const auto width = [&](bool kerned) {
      int pixels = 0;
      TTF_SetFontKerning(measuring_.font, kerned);
      TTF_SizeUTF8(measuring_.font, pair.c_str(), &pixels, nullptr);
      return static_cast<float>(pixels);
    };
    return (width(true) - width(false)) / kMeasuringSize;
  }

  // Measuring is the game's, on the thread that opened the face; drawing is the renderer's, on any of its
  // threads. Each of the others draws with an opening of its own, so that none waits for another.
  void Draw(char32_t code, int pixelsPerEm, Vec2Int pen, Coverage& target) override {
    const bool own = std::this_thread::get_id() == measurer_;
    std::unique_ptr<Opened> borrowed = own ? nullptr : Borrow();
    Opened& opened = own ? measuring_ : *borrowed;
    const Rect ink = opened.PixelMetrics(code, pixelsPerEm).ink;
    // The palette of a shaded surface runs from background to foreground, so its bytes are the coverage.
    const SdlPointer<SDL_Surface> drawn(
        TTF_RenderGlyph32_Shaded(opened.font, code, {255, 255, 255, 255}, {0, 0, 0, 255}));
    const int ascent = TTF_FontAscent(opened.font);
    if (borrowed) GiveBack(std::move(borrowed));
    if (!drawn) return;

    // The surface starts at the pen and the font's ascent, unless the ink reaches further.
    const Vec2Int corner = pen - Vec2Int(std::max(-ink.min.x, 0.f), std::max<float>(ascent, ink.max.y));
    const Vec2Int from = glm::max(corner, 0);
    const Vec2Int to = glm::min(corner + Vec2Int(drawn->w, drawn->h), Vec2Int(target.width, target.height));
    for (int y = from.y; y < to.y && from.x < to.x; ++y) {
      const auto* row = static_cast<const uint8_t*>(drawn->pixels) + (y - corner.y) * drawn->pitch;
      std::copy_n(row + from.x - corner.x, to.x - from.x, &target.values[y * target.width + from.x]);
    }
  }

 private:
  std::unique_ptr<Opened> Borrow() {
    {
      const std::scoped_lock lock(drawingMutex_);
      if (!drawing_.empty()) {
        std::unique_ptr<Opened> opened = std::move(drawing_.back());
        drawing_.pop_back();
        return opened;
      }
    }
    return std::make_unique<Opened>(bytes_);
  }

  void GiveBack(std::unique_ptr<Opened> opened) {
    const std::scoped_lock lock(drawingMutex_);
    drawing_.push_back(std::move(opened));
  }

  /// The whole file: from the disk, each glyph would take dozens of seeks and reads.
  std::string bytes_;
  Opened measuring_;
  std::thread::id measurer_ = std::this_thread::get_id();
  std::mutex drawingMutex_;
  std::vector<std::unique_ptr<Opened>> drawing_;
};

}  // namespace

std::unique_ptr<Typeface> SdlFontLoader::Open(const std::filesystem::path& file) {
  auto face = std::make_unique<SdlTypeface>(file);
  return face->IsOpen() ? std::move(face) : nullptr;
}

}  // namespace twinpath

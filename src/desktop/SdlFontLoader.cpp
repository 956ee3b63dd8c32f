#include "desktop/SdlFontLoader.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

#include "desktop/SdlPointer.h"
#include "engine/core/Files.h"
#include "engine/text/Unicode.h"

namespace twinpath {
namespace {

/// SDL_ttf measures in whole pixels: at this size they are fine enough to stand for any other.
constexpr int kMeasuringSize = 1000;

class SdlTypeface : public Typeface {
 public:
  explicit SdlTypeface(const std::filesystem::path& file) : bytes_(ReadWholeFile(file).value_or("")) {
    TTF_Init();
    font_ = TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), std::ssize(bytes_)), true, size_);
    if (font_) TTF_SetFontHinting(font_, TTF_HINTING_NONE);
  }
  SdlTypeface(const SdlTypeface&) = delete;
  ~SdlTypeface() override {
    if (font_) TTF_CloseFont(font_);
    TTF_Quit();
  }

  bool IsOpen() const { return font_ != nullptr; }

  std::optional<GlyphMetrics> Measure(char32_t code) override {
    if (!TTF_GlyphIsProvided32(font_, code)) return std::nullopt;
    GlyphMetrics metrics = PixelMetrics(code, kMeasuringSize);
    metrics.advance /= kMeasuringSize;
    metrics.ink.min /= kMeasuringSize;
    metrics.ink.max /= kMeasuringSize;
    return metrics;
  }

  // Only shaping sees the kerning of a modern font. The spaces keep overhanging ink out of the width.
  float Kerning(char32_t left, char32_t right) override {
    SetSize(kMeasuringSize);
    const std::string pair = EncodeUtf8(std::u32string{U' ', left, right, U' '});
    const auto width = [&](bool kerned) {
      int pixels = 0;
      TTF_SetFontKerning(font_, kerned);
      TTF_SizeUTF8(font_, pair.c_str(), &pixels, nullptr);
      return static_cast<float>(pixels);
    };
    return (width(true) - width(false)) / kMeasuringSize;
  }

  void Draw(char32_t code, int pixelsPerEm, Vec2Int pen, Coverage& target) override {
    const Rect ink = PixelMetrics(code, pixelsPerEm).ink;
    // The palette of a shaded surface runs from background to foreground, so its bytes are the coverage.
    const SdlPointer<SDL_Surface> drawn(
        TTF_RenderGlyph32_Shaded(font_, code, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!drawn) return;

    // The surface starts at the pen and the font's ascent, unless the ink reaches further.
    const Vec2Int corner =
        pen - Vec2Int(std::max(-ink.min.x, 0.f), std::max<float>(TTF_FontAscent(font_), ink.max.y));
    const Vec2Int from = glm::max(corner, 0);
    const Vec2Int to = glm::min(corner + Vec2Int(drawn->w, drawn->h), Vec2Int(target.width, target.height));
    for (int y = from.y; y < to.y && from.x < to.x; ++y) {
      const auto* row = static_cast<const uint8_t*>(drawn->pixels) + (y - corner.y) * drawn->pitch;
      std::copy_n(row + from.x - corner.x, to.x - from.x, &target.values[y * target.width + from.x]);
    }
  }

 private:
  void SetSize(int pixelsPerEm) {
    if (std::exchange(size_, pixelsPerEm) != pixelsPerEm) TTF_SetFontSize(font_, pixelsPerEm);
  }

  GlyphMetrics PixelMetrics(char32_t code, int pixelsPerEm) {
    SetSize(pixelsPerEm);
    Vec2Int min{}, max{};
    int advance = 0;
    TTF_GlyphMetrics32(font_, code, &min.x, &max.x, &min.y, &max.y, &advance);
    return {static_cast<float>(advance), {min, max}};
  }

  /// The whole file: from the disk, each glyph would take dozens of seeks and reads.
  std::string bytes_;
  int size_ = kMeasuringSize;
  TTF_Font* font_ = nullptr;
};

}  // namespace

std::unique_ptr<Typeface> SdlFontLoader::Open(const std::filesystem::path& file) {
  auto face = std::make_unique<SdlTypeface>(file);
  return face->IsOpen() ? std::move(face) : nullptr;
}

}  // namespace twinpath

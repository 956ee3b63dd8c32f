#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/text/Coverage.h"

namespace twinpath {

/// In ems, from the pen on the baseline, with y up.
struct GlyphMetrics {
  float advance = 0;
  Rect ink;
};

/// One open font file.
class Typeface {
 public:
  virtual ~Typeface() = default;

  /// Nothing when the face lacks the character. Measuring draws nothing.
  virtual std::optional<GlyphMetrics> Measure(char32_t code) = 0;
  /// What to add to the advance between the two, in ems.
  virtual float Kerning(char32_t left, char32_t right) = 0;
  /// Draws the character, unhinted, with the pen `pen` pixels from the target's top-left corner.
  virtual void Draw(char32_t code, int pixelsPerEm, Vec2Int pen, Coverage& target) = 0;
};

/// Reads font files.
class FontLoader {
 public:
  virtual ~FontLoader() = default;
  /// None when the file is missing or is no font.
  virtual std::unique_ptr<Typeface> Open(const std::filesystem::path& file) = 0;
};

}  // namespace twinpath

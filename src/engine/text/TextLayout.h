#pragma once

#include <span>
#include <vector>

#include "engine/text/RichText.h"

namespace twinpath {

class Font;

/// The room that a text has, and what it may do to fit.
struct TextBox {
  /// A side of 0 sets no limit.
  Vec2 size{};
  bool wrap = true;
  bool shrink = true;
  /// Times the normal distance between lines.
  float lineSpacing = 1;
};

/// Letters set in lines. Lengths are as before shrinking: `scale` applies to all of them.
struct TextLayout {
  /// The letters from `first` up to `end`, without the spaces or the line feed that end the line.
  struct Line {
    int first = 0, end = 0;
    float width = 0;
    /// Measured down from the top of the text.
    float baseline = 0;
  };

  std::vector<Line> lines;
  /// For each letter, the pen's distance from the start of its line.
  std::vector<float> pens;
  Vec2 size{};
  float scale = 1;
};

/// Capitals and digits lie in the middle of their line, so a layout centred in a box looks centred.
TextLayout LayOutText(std::span<const Letter> letters, const Font& font, const TextBox& box);

/// Keeps the letters to one line of `width` (0 sets no limit) at their size: when they are longer, or go on
/// after a line feed, as many whole characters as fit stay, followed by "…" in the style of the last of them.
void FitOnOneLine(std::vector<Letter>& letters, const Font& font, float width);

}  // namespace twinpath

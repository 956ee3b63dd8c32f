/*
 * Breaks styled letters into lines for a box, and cuts a text down to one line. LayOutText
 * measures the letters once in a Typesetter, then lets it set lines at growing widths until the
 * layout, scaled down, fits. For a line, FillLine finds where it stops and writes the pens, from
 * which AddLine then takes the width and baseline. FitOnOneLine shares none of this and edits the
 * letters it is given.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/text/Font.h"
#include "engine/text/Unicode.h"

namespace twinpath {
namespace {

constexpr float kLineHeight = 1.1f;  // ems
constexpr float kLinePitch = 1.3f;   // ems
constexpr float kShrinkStep = 0.96f;
/// Rather than shrink further than this, a word that is too long for a line is broken.
constexpr float kSmallestForWholeWords = 0.5f;
constexpr float kSmallestScale = 0.05f;
/// Lets a text fit a box that was sized from its own measure, whatever the rounding.
constexpr float kTolerance = 0.01f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr char32_t kEllipsis = U'…';

/// Measures the letters once, and then sets them to any width.
class Typesetter {
 public:
  Typesetter(std::span<const Letter> letters, const Font& font, float lineSpacing)
      : letters_(letters), capHeight_(font.CapHeight()), pitch_(kLinePitch * lineSpacing) {
    for (int i = 0; i < Count(); ++i) {
      const Letter& letter = letters[i];
      const bool isFeed = letter.code == U'\n';
      const bool follows = i > 0 && !isFeed && letters[i - 1].code != U'\n';
      advances_.push_back(isFeed ? 0 : font.Advance(letter.code) * letter.size);
      kerning_.push_back(follows ? font.Kerning(letters[i - 1].code, letter.code) * letter.size : 0);
    }
  }

  // FillLine returns more than `first`, so the loop ends. A feed that closes the text opens no
  // empty line after it.
  TextLayout Set(float width, bool breakWords) const {
    TextLayout layout;
    layout.pens.resize(letters_.size());
    for (int first = 0; first < Count();) {
      const int next = FillLine(first, width, breakWords, layout.pens);
      AddLine(first, next, layout);
      first = next;
    }
    return layout;
  }

 private:
  int Count() const { return static_cast<int>(letters_.size()); }

  /// Places letters from `first` on, and gives the one that starts the next line.
  int FillLine(int first, float width, bool breakWords, std::vector<float>& pens) const {
    int lastBreak = first;
    pens[first] = 0;
    for (int i = first; i < Count(); ++i) {
      const char32_t code = letters_[i].code;
      if (code == U'\n') return i + 1;
      // The first letter stays however narrow the line is; otherwise the line could be empty and
      // Set would never get on.
      if (i == first) continue;
      pens[i] = pens[i - 1] + advances_[i - 1] + kerning_[i];
      if (CanBreakBetween(letters_[i - 1].code, code)) lastBreak = i;
      // Spaces may hang over the edge, since AddLine leaves them out of the width.
      if (code == U' ' || pens[i] + advances_[i] <= width) continue;
      if (lastBreak > first) return lastBreak;
      // Unless words may be broken, the word runs past the width, and LayOutText sees that in the
      // layout's size.
      if (breakWords) return i;
    }
    return Count();
  }

  void AddLine(int first, int next, TextLayout& layout) const {
    // The largest letter sets the height. The feed counts too, so a blank line keeps one.
    const float em = std::ranges::max(letters_.subspan(first, next - first), {}, &Letter::size).size;
    int end = next;
    while (end > first && (letters_[end - 1].code == U' ' || letters_[end - 1].code == U'\n')) --end;
    const float width = end > first ? layout.pens[end - 1] + advances_[end - 1] : 0;

    layout.size.x = std::max(layout.size.x, width);
    // At size 20 and normal spacing, two lines take 22 + 26 = 48.
    layout.size.y += em * (layout.lines.empty() ? kLineHeight : pitch_);
    // Half of the room beside the capitals goes below them. For size 20 and a cap height of 0.7,
    // that is 20 * 0.4 / 2 = 4 above the line's bottom.
    layout.lines.push_back({first, end, width, layout.size.y - em * (kLineHeight - capHeight_) / 2});
  }

  std::span<const Letter> letters_;
  float capHeight_, pitch_;
  std::vector<float> advances_, kerning_;
};

float Limit(float side) { return side > 0 ? side + kTolerance : kUnlimited; }

}  // namespace

TextLayout LayOutText(std::span<const Letter> letters, const Font& font, const TextBox& box) {
  if (letters.empty()) return {};
  const Typesetter typesetter(letters, font, box.lineSpacing);
  const Vec2 room(Limit(box.size.x), Limit(box.size.y));
  const float lineWidth = box.wrap ? room.x : kUnlimited;
  if (!box.shrink) return typesetter.Set(lineWidth, true);

  // Letters keep their size and the line widens instead: at scale 0.5, a box 100 wide is set as
  // about 200.
  for (float scale = 1;; scale *= kShrinkStep) {
    TextLayout layout = typesetter.Set(lineWidth / scale, scale < kSmallestForWholeWords);
    const Vec2 fit = room / glm::max(layout.size, kTolerance);
    layout.scale = std::min({fit.x, fit.y, scale});
    // Lines that fit before the next step would are as good as any that it could find.
    if (layout.scale > scale * kShrinkStep || !box.wrap || scale < kSmallestScale) return layout;
  }
}

void FitOnOneLine(std::vector<Letter>& letters, const Font& font, float width) {
  const auto feed = std::ranges::find(letters, U'\n', &Letter::code);
  const bool goesOn = feed != letters.end() && feed != letters.begin();
  letters.erase(feed, letters.end());
  // Where each letter ends, from the start of the line.
  std::vector<float> ends;
  for (size_t i = 0; i < letters.size(); ++i) {
    const float kerning = i > 0 ? font.Kerning(letters[i - 1].code, letters[i].code) : 0;
    ends.push_back((i > 0 ? ends.back() : 0) + (kerning + font.Advance(letters[i].code)) * letters[i].size);
  }
  const float room = Limit(width);
  // Text cut off at a feed gets the ellipsis even if the rest would fit. A feed in first place
  // leaves nothing, and no ellipsis.
  if (letters.empty() || (!goesOn && ends.back() <= room)) return;

  const auto styleAt = [&](size_t kept) -> const Letter& { return letters[kept > 0 ? kept - 1 : 0]; };
  const auto fits = [&](size_t kept) {
    const float kerning = kept > 0 ? font.Kerning(letters[kept - 1].code, kEllipsis) : 0;
    return (kept > 0 ? ends[kept - 1] : 0) + (kerning + font.Advance(kEllipsis)) * styleAt(kept).size <= room;
  };
  const auto endsACharacter = [&](size_t kept) {
    return kept == letters.size() || CanCutBetween(letters[kept - 1].code, letters[kept].code);
  };
  // When nothing fits, `kept` reaches 0 and the ellipsis stands alone, even if it is too wide.
  size_t kept = letters.size();
  while (kept > 0 && !(endsACharacter(kept) && fits(kept))) --kept;
  while (kept > 0 && letters[kept - 1].code == U' ') --kept;
  // Copied before the resize, which destroys the letter it comes from when `kept` is 0.
  Letter ellipsis = styleAt(kept);
  ellipsis.code = kEllipsis;
  letters.resize(kept);
  letters.push_back(ellipsis);
}

}  // namespace twinpath

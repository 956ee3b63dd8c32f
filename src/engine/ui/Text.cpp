/*
 * Turns a string into a mesh of glyph quads. `ReadLetters` splits the text into letters,
 * `LayOutText` gives their lines, pens and scale, and `BuildMesh` adds the quads. It also records
 * the quad indices in `lines_` and the fitted scale and size, which mesh effects read afterwards.
 * `PreferredSize` and `WidthOf` lay the text out on their own and leave the mesh alone. Setters
 * mark the mesh dirty when a value really changes, and `Draw` does so when the display's density
 * does.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>

#include "engine/Application.h"
#include "engine/host/Display.h"
#include "engine/host/Host.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace twinpath {
namespace {

constexpr float kDefaultOutline = 1.f / 9;  // ems
constexpr float kItalicSlant = 0.2f;

/// The size to rasterise a letter at that covers `pixels` of the display. Letters land between pixels, where
/// filtering would blur small ones: those get up to two picture pixels to a real one. The steps let near
/// sizes share their pictures.
int RasterSize(float pixels) {
  constexpr float kSharpEnough = 72, kLargest = 512;
  constexpr int kStep = 4;
  const float wanted = std::max(pixels, std::min(2 * pixels, kSharpEnough));
  // Rounds to the nearest step: 21 pixels want 42 and get 44, 50 want 72, and from 72 up the size
  // is no longer raised.
  return static_cast<int>(std::clamp<float>(wanted, kStep, kLargest) / kStep + 0.5f) * kStep;
}

}  // namespace

const Font& Text::GetFont() const {
  const Font* font = font_ ? font_ : App().GetResources().FindFont(kDefaultFont);
  if (!font) throw DataError("The game's font is missing.");
  return *font;
}

void Text::SetColor(Color color) {
  // Opacity is left out of the comparison because `Tint` applies it outside the mesh, so a fade
  // needs no rebuild.
  if (color.WithAlpha(1) != GetColor().WithAlpha(1)) SetDirty();
  Graphic::SetColor(color);
}

Vec2 Text::PreferredSize() const {
  const float width = GetNode().Size().x;
  // `Change` clears the cache, but the node's width can change without it, so that is compared
  // here.
  if (!preferred_ || width != preferredAtWidth_) {
    const std::vector<Letter> letters = ReadLetters(text_, fontSize_, richText_);
    // Two layouts: one without limits for the width, one at the node's width for the height.
    preferred_ =
        Vec2(LayOutText(letters, GetFont(), {}).size.x,
             LayOutText(letters, GetFont(), {{width, 0}, wrap_ && !ellipsis_, false, lineSpacing_}).size.y);
    preferredAtWidth_ = width;
  }
  return *preferred_;
}

float Text::WidthOf(std::string_view line) const {
  const std::vector<Letter> letters = ReadLetters(line, fontSize_, richText_);
  if (letters.empty()) return 0;
  const Letter& last = letters.back();
  // The last pen position plus that letter's advance, which counts spaces at the end.
  return LayOutText(letters, GetFont(), {}).pens.back() + GetFont().Advance(last.code) * last.size;
}

void Text::Bind(Fields& fields) {
  Graphic::Bind(fields);
  fields.Optional("text", text_);
  fields.Optional("fontSize", fontSize_);
  fields.Optional("outline", outline_);
  fields.Optional("outlineWidth", outlineWidth_);
  fields.Optional("align", align_);
  fields.Optional("valign", verticalAlign_);
  fields.Optional("wrap", wrap_);
  fields.Optional("shrink", shrink_);
  fields.Optional("lineSpacing", lineSpacing_);
  fields.Optional("richText", richText_);
  fields.Optional("ellipsis", ellipsis_);
}

void Text::Draw(Renderer& renderer, const NodeContext& context) {
  const float pixelsPerUnit = App().GetHost().Service<Display>().PixelsPerUnit();
  // Letters are rasterised for the display's density, so a new one needs new glyphs. This comes
  // before the base class draws.
  if (std::exchange(pixelsPerUnit_, pixelsPerUnit) != pixelsPerUnit) SetDirty();
  Graphic::Draw(renderer, context);
}

void Text::BuildMesh(Mesh& mesh, const Rect& rect) {
  const Font& font = GetFont();
  std::vector<Letter> letters = ReadLetters(text_, fontSize_, richText_);
  // Cutting the line replaces wrapping and shrinking, which are both turned off below.
  if (ellipsis_) FitOnOneLine(letters, font, rect.Width());
  const TextLayout layout =
      LayOutText(letters, font, {rect.Size(), wrap_ && !ellipsis_, shrink_ && !ellipsis_, lineSpacing_});
  const float scale = fittedScale_ = layout.scale;
  fittedSize_ = layout.size * scale;
  const float spareHeight = rect.Height() - layout.size.y * scale;
  // Top, Middle and Bottom leave 0, half or all of the spare height above the text.
  const float top = rect.max.y - spareHeight * static_cast<int>(verticalAlign_) * 0.5f;

  // Adds one letter's quad and returns its index in the mesh, or nothing when the font has no
  // glyph for it.
  const auto addQuad = [&](const Letter& letter, Vec2 pen, float outline, Color color) -> std::optional<int> {
    const float em = letter.size * scale;
    const Glyph* glyph = font.GlyphOf(letter.code, RasterSize(em * pixelsPerUnit_), outline);
    if (!glyph) return std::nullopt;
    const Rect bounds = glyph->Bounds();
    Quad& quad = mesh.AddRect({pen + bounds.min * em, pen + bounds.max * em}, glyph, kWholePicture, color);
    if (letter.italic) {
      // Slants about the baseline: a corner 10 above the pen moves 2 to the right, and one below
      // it moves left.
      for (Vertex& corner : quad.corners) corner.position.x += (corner.position.y - pen.y) * kItalicSlant;
    }
    return static_cast<int>(mesh.quads.size()) - 1;
  };
  const auto forEachLetter = [&](auto visit) {
    for (size_t row = 0; row < layout.lines.size(); ++row) {
      const TextLayout::Line& line = layout.lines[row];
      const float left = rect.min.x + (rect.Width() - line.width * scale) * AlignmentFactor();
      for (int i = line.first; i < line.end; ++i) {
        const Vec2 pen(left + layout.pens[i] * scale, top - line.baseline * scale);
        visit(letters[i], pen, lines_[row][i - line.first]);
      }
    }
  };

  lines_.clear();
  // Each line gets its full number of entries first, because `forEachLetter` indexes into them.
  for (const TextLayout::Line& line : layout.lines) lines_.emplace_back(line.end - line.first);
  // All outlines come first, so that none covers its neighbour's fill.
  if (const std::optional<float> width = OutlineEms()) {
    forEachLetter([&](const Letter& letter, Vec2 pen, Character& character) {
      character.outline = addQuad(letter, pen, *width, *outline_);
    });
  }
  forEachLetter([&](const Letter& letter, Vec2 pen, Character& character) {
    // A colour from a tag wins over the text's own, whose opacity is dropped here because `Tint`
    // supplies it.
    character.fill = addQuad(letter, pen, 0, letter.color.value_or(GetColor().WithAlpha(1)));
  });
}

std::optional<float> Text::OutlineEms() const {
  if (!outline_ || fontSize_ <= 0) return std::nullopt;
  // A width of 4 at font size 32 is 0.125 em, so the outline shrinks with the text.
  return outlineWidth_ ? *outlineWidth_ / fontSize_ : kDefaultOutline;
}

}  // namespace twinpath

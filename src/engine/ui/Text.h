#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace twinpath {

class Font;

/// Shows UTF-8 text in its node's rectangle, wrapped and shrunk to fit, or kept to one line at its size and
/// cut with "…" where it would overrun. A side of 0 sets no limit.
class Text : public Graphic {
 public:
  enum class Align { Left, Centre, Right };
  enum class VerticalAlign { Top, Middle, Bottom };

  /// Which quads of the mesh show one character. A space has neither.
  struct Character {
    std::optional<int> fill, outline;
  };
  /// Without tags, and without the spaces or the line feed at its end.
  using Line = std::vector<Character>;

  const std::string& Value() const { return text_; }
  void SetText(std::string text) { Change(text_, std::move(text)); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { Change(fontSize_, size); }
  const Font& GetFont() const;
  /// None is the default font.
  void SetFont(const Font* font) { Change(font_, font); }
  void SetColor(Color color) override;
  void SetOutline(std::optional<Color> color) { Change(outline_, color); }
  Align Alignment() const { return align_; }
  void SetAlignment(Align align) { Change(align_, align); }
  /// Whether tags such as <color=#FF0000> are read. Turn it off for what players type.
  void SetRichText(bool richText) { Change(richText_, richText); }

  /// At full size: the width that needs no wrapping, and the height when wrapped to the node's width.
  Vec2 PreferredSize() const;
  /// The width of one line in this font and size, spaces at its end included.
  float WidthOf(std::string_view line) const;

  /// For mesh effects: the lines of the mesh that was built last, and its font size after shrinking.
  const std::vector<Line>& Lines() const { return lines_; }
  float FittedFontSize() const { return fontSize_ * fittedScale_; }
  /// The room that the mesh built last takes, after shrinking.
  Vec2 FittedSize() const { return fittedSize_; }
  /// The outline's width in ems, or nothing when the text has none.
  std::optional<float> OutlineEms() const;
  /// How much of a line's spare room lies to its left: 0, 0.5 or 1.
  float AlignmentFactor() const { return static_cast<int>(align_) * 0.5f; }

  void Bind(Fields& fields) override;
  void Draw(Renderer& renderer, const NodeContext& context) override;

 protected:
  void BuildMesh(Mesh& mesh, const Rect& rect) override;
  /// Fill and outline differ in colour, so the mesh carries both and only the opacity is left.
  Color Tint() const override { return kWhite.WithAlpha(GetColor().a); }

 private:
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    preferred_.reset();
    SetDirty();
  }

  std::string text_;
  const Font* font_ = nullptr;
  float fontSize_ = 32;
  std::optional<Color> outline_;
  std::optional<float> outlineWidth_;
  Align align_ = Align::Centre;
  VerticalAlign verticalAlign_ = VerticalAlign::Middle;
  bool wrap_ = true;
  bool shrink_ = true;
  bool richText_ = true;
  /// One line at the font size, cut at the node's width: for a name, which must stay readable however long.
  bool ellipsis_ = false;
  float lineSpacing_ = 1;

  std::vector<Line> lines_;
  float fittedScale_ = 1;
  Vec2 fittedSize_{};
  float pixelsPerUnit_ = 1;
  /// Layouts ask for it every frame.
  mutable std::optional<Vec2> preferred_;
  mutable float preferredAtWidth_ = 0;
};

}  // namespace twinpath

#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/data/Json.h"
#include "engine/host/FontLoader.h"
#include "engine/text/Glyph.h"

namespace twinpath {

inline constexpr std::string_view kDefaultFont = "Fonts/PuHuiTi-Bold-new";

/// A list of typefaces, of which the first that has a character supplies it; each is opened when it is first
/// needed. Lengths are in ems. `Resources` owns it for the whole run, so a plain `const Font*` is safe to
/// keep.
class Font {
 public:
  /// `definition` lists the "faces": each a "file" in `folder`, and how far to "embolden" its strokes.
  Font(const Json& definition, std::filesystem::path folder);

  /// False when a stand-in would be drawn for the character.
  bool Has(char32_t code) const { return Find(code).code == code; }
  float Advance(char32_t code) const { return Find(code).metrics.advance; }
  float Kerning(char32_t left, char32_t right) const;
  /// The height of capitals and digits.
  float CapHeight() const { return Find(U'H').metrics.ink.max.y; }
  /// The character's picture, grown by `outline` all round; none for a blank.
  const Glyph* GlyphOf(char32_t code, int pixelsPerEm, float outline) const;

 private:
  struct Face {
    std::string file;
    float embolden = 0;
    std::shared_ptr<Typeface> opened;

    void Describe(auto&& field) { field("file", file), field("embolden", embolden); }
  };
  struct Character {
    const Face* face;
    /// A stand-in's, when no face has the character.
    char32_t code;
    GlyphMetrics metrics;
  };

  const Character& Find(char32_t code) const;
  Typeface& Open(Face& face) const;

  std::filesystem::path folder_;
  mutable std::vector<Face> faces_;
  mutable std::unordered_map<char32_t, Character> characters_;
  mutable std::map<std::pair<char32_t, char32_t>, float> kerning_;
  mutable std::map<std::tuple<char32_t, int, float>, Glyph> glyphs_;
};

}  // namespace twinpath

/*
 * Moves finished glyph quads sideways to space out letters, line by line, and separately strips
 * rich-text tags to count the characters that remain.
 */
#include "framework/effects/CharacterSpacing.h"

#include <utf8.h>

#include <regex>

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace twinpath {

void CharacterSpacing::Bind(Fields& fields) { fields.Optional("offset", m_Offset); }

void CharacterSpacing::SetOffset(float offset) {
  if (std::exchange(m_Offset, offset) != offset) SetGraphicDirty();
}

void CharacterSpacing::Modify(Mesh& mesh) {
  const Text* text = GetNode().Find<Text>();
  if (!text) return;
  const float step = m_Offset * text->FittedFontSize() / 100;
  for (const Text::Line& line : text->Lines()) {
    // The first letter starts back by its share of the line's total growth: three letters, a step
    // of 2 and a factor of 0.5 give shifts of -2, 0 and 2.
    float shift = -static_cast<float>(std::ssize(line) - 1) * step * text->AlignmentFactor();
    for (const Text::Character& character : line) {
      for (const std::optional<int>& quad : {character.fill, character.outline}) {
        if (!quad) continue;
        for (Vertex& corner : mesh.quads[*quad].corners) corner.position.x += shift;
      }
      shift += step;
    }
  }
}

CharacterSpacing::MatchedTags CharacterSpacing::GetRegexMatchedTags(const std::string& text) {
  static const std::regex kTag("</?[bi]>|<(size|color|material)=.*?>|</(size|color|material)>");
  // Bytes that are not valid UTF-8 are replaced first, because utf8::distance throws on them.
  const std::string rest = utf8::replace_invalid(std::regex_replace(text, kTag, ""));
  return {{std::sregex_token_iterator(text.begin(), text.end(), kTag), std::sregex_token_iterator()},
          static_cast<int>(utf8::distance(rest.begin(), rest.end()))};
}

}  // namespace twinpath

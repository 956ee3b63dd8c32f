#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace twinpath {

/// Spreads the letters of the text on its node, each line about the point that it is aligned to.
class CharacterSpacing : public MeshEffect {
 public:
  struct MatchedTags {
    std::vector<std::string> tags;
    int lengthWithoutTags = 0;
  };

  /// The extra room between two letters, in hundredths of the font size.
  float Offset() const { return m_Offset; }
  void SetOffset(float offset);

  /// The rich-text tags in `text`, and how many characters are left without them.
  static MatchedTags GetRegexMatchedTags(const std::string& text);

  void Bind(Fields& fields) override;
  void Modify(Mesh& mesh) override;

 private:
  float m_Offset = 0;
};

}  // namespace twinpath

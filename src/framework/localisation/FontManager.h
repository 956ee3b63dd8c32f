#pragma once

#include <vector>

namespace twinpath {

class Font;

/// The fonts that an entry of a language table may choose by index.
class FontManager {
 public:
  FontManager();

  /// Nothing, and an error in the log, for an index without a font.
  const Font* GetFont(int index) const;

 private:
  std::vector<const Font*> fonts;
};

}  // namespace twinpath

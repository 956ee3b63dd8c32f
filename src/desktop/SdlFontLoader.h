#pragma once

#include "engine/host/FontLoader.h"

namespace twinpath {

/// Fonts through SDL_ttf. It needs no video, and costs nothing until a font is opened.
class SdlFontLoader : public FontLoader {
 public:
  std::unique_ptr<Typeface> Open(const std::filesystem::path& file) override;
};

}  // namespace twinpath

#pragma once

#include "engine/host/PictureDecoder.h"

namespace twinpath {

/// Reads pictures with SDL2_image.
class SdlPictureDecoder : public PictureDecoder {
 public:
  std::optional<Bitmap> Decode(const std::filesystem::path& file) override;
};

}  // namespace twinpath

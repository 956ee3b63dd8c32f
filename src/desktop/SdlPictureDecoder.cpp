/*
 * Loads a picture as rows of RGBA without gaps, its colours multiplied by alpha as the blending in
 * `SdlDisplay` expects. A file that cannot be read or converted gives nothing.
 */
#include "desktop/SdlPictureDecoder.h"

#include <SDL_image.h>

#include <cstring>

#include "desktop/SdlPointer.h"

namespace twinpath {

std::optional<Bitmap> SdlPictureDecoder::Decode(const std::filesystem::path& file) {
  SdlPointer<SDL_Surface> surface(IMG_Load(file.c_str()));
  if (!surface) return std::nullopt;
  // Asked before the conversion, which replaces the format.
  const bool opaque = surface->format->format == SDL_PIXELFORMAT_RGB24;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;
  }

  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < bitmap.height; ++y) {
    uint8_t* row = bitmap.At(0, y).data();
    // Copied by rows, since a surface's rows may be padded.
    std::memcpy(row, static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch, 4 * bitmap.width);
    if (opaque) continue;
    for (uint8_t* pixel = row; pixel != row + 4 * bitmap.width; pixel += 4) {
      if (pixel[3] == 255) continue;
      // Adding 127 rounds to the nearest: 101 at alpha 128 gives 13055 / 255 = 51.
      for (int c = 0; c < 3; ++c) pixel[c] = (pixel[c] * pixel[3] + 127) / 255;
    }
  }
  return bitmap;
}

}  // namespace twinpath

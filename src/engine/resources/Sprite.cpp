#include "engine/resources/Sprite.h"

#include <array>
#include <fstream>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/host/PictureDecoder.h"

namespace twinpath {

Vec2 Sprite::PixelSize() const {
  if (pixelSize_.x > 0) return pixelSize_;
  // A PNG file states its size in bytes 16 to 23, which spares decoding it at full size just to ask.
  std::array<unsigned char, 24> header{};
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header.data()), header.size());
  return pixelSize_ = glm::max(Vec2(header[18] << 8 | header[19], header[22] << 8 | header[23]), Vec2(1));
}

Bitmap Sprite::Pixels() const {
  std::optional<Bitmap> pixels = App().GetHost().Service<PictureDecoder>().Decode(file);
  if (!pixels) Log::Error("The picture " + path + " cannot be read.");
  return std::move(pixels).value_or(Bitmap());
}

}  // namespace twinpath

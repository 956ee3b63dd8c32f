#include "engine/resources/Sprite.h"

#include <fstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/BitmapFile.h"

namespace twinpath {

Vec2 Sprite::PixelSize() const {
  if (pixelSize_.x > 0) return pixelSize_;
  BitmapFile::Header header;
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
  return pixelSize_ = glm::max(Vec2(header.width, header.height), Vec2(1));
}

Bitmap Sprite::Pixels() const {
  std::optional<Bitmap> pixels = BitmapFile::Decode(ReadWholeFile(file).value_or(""));
  if (!pixels) Log::Error("The picture " + path + " cannot be read.");
  return std::move(pixels).value_or(Bitmap());
}

}  // namespace twinpath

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
  return BitmapFile::Decode(ReadWholeFile(file).value_or("")).value_or(Bitmap());
}

Bitmap Sprite::Reduced(int halvings) const {
  if (halvings == 0) return Pixels();
  std::filesystem::path half = file;
  const std::optional<std::string> bytes = ReadWholeFile(half.replace_extension(".half.bitmap"));
  if (!bytes) return Picture::Reduced(halvings);
  Bitmap pixels = BitmapFile::Decode(*bytes).value_or(Bitmap());
  for (int i = 1; i < halvings && !pixels.pixels.empty(); ++i) pixels = pixels.Halved();
  return pixels;
}

void Sprite::ReportMissing() const { Log::Error("The picture " + path + " cannot be read."); }

}  // namespace twinpath

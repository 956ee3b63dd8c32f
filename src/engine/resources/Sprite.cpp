/*
 * Reads a picture's pixels from its baked files: whole, halved or band by band. `FileHalved`
 * decides which file serves a call in bands, for the size and for the pixels alike, while the size
 * and the presence of a half-size file are looked up once and then remembered.
 */
#include "engine/resources/Sprite.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/BitmapFile.h"

namespace twinpath {

Vec2 Sprite::PixelSize() const {
  if (pixelSize_.x > 0) return pixelSize_;
  BitmapFile::Header header;
  ReadFileStart(file, {reinterpret_cast<char*>(&header), sizeof header});
  // At least 1 by 1, so that the test above sees the size as known and the file is read once.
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
  // The file is halved once already, so 3 halvings take two more here.
  for (int i = 1; i < halvings && !pixels.pixels.empty(); ++i) pixels = pixels.Halved();
  return pixels;
}

std::optional<std::filesystem::path> Sprite::FileHalved(int halvings) const {
  std::filesystem::path baked = file;
  if (halvings == 0) return baked;
  if (halvings != 1) return std::nullopt;
  baked.replace_extension(".half.bitmap");
  if (!halfBaked_) halfBaked_ = std::filesystem::exists(baked);
  return *halfBaked_ ? std::optional(baked) : std::nullopt;
}

std::optional<Vec2Int> Sprite::SizeInBands(int halvings) const {
  if (!FileHalved(halvings)) return std::nullopt;
  const Vec2Int whole(PixelSize());
  // Rounded up: 101 pixels become 51.
  return halvings == 0 ? whole : (whole + 1) / 2;
}

bool Sprite::MakeInBands(int halvings, const BandSink& sink) const {
  const std::optional<std::filesystem::path> baked = FileHalved(halvings);
  const std::optional<std::string> bytes = baked ? ReadWholeFile(*baked) : std::nullopt;
  return bytes && BitmapFile::DecodeInBands(*bytes, sink);
}

void Sprite::ReportMissing() const { Log::Error("The picture " + path + " cannot be read."); }

}  // namespace twinpath

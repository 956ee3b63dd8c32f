#include "bake/Bitmaps.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "desktop/SdlPictureDecoder.h"
#include "engine/render/BitmapFile.h"

namespace twinpath::bake {
namespace {

/// Pictures of at least this many pixels are baked at half their size too, which is how a window the size
/// of a phone's screen shows them: reading that is a quarter of the work of reading and reducing the whole.
constexpr int kLeastHalvedArea = 128 * 128;
/// Raised when the form of the files changes, so that they are all baked again.
constexpr std::string_view kForm = "banded";

/// The size that a PNG file's header gives, or nothing.
std::optional<std::pair<int, int>> SizeOfPng(const fs::path& file) {
  unsigned char header[24] = {};
  if (!std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header)) return {};
  const auto number = [&](int at) {
    return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
  };
  if (header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {};
  return std::pair(number(16), number(20));
}

}  // namespace

Plan PlanBitmaps(const Plan& first, const fs::path& folder) {
  Plan plan;
  for (const auto& [output, job] : first.Jobs()) {
    if (!output.starts_with("pictures/")) continue;
    const fs::path picture = folder / output;
    const auto convert = [picture](int halvings) {
      return [picture, halvings](const fs::path& file) {
        std::optional<Bitmap> bitmap = SdlPictureDecoder().Decode(picture);
        if (!bitmap) throw std::runtime_error(picture.string() + " cannot be read");
        for (int i = 0; i < halvings; ++i) bitmap = bitmap->Halved();
        WriteFile(file, BitmapFile::Encode(*bitmap));
      };
    };
    const fs::path name = fs::path(output).lexically_relative("pictures").replace_extension();
    const Fingerprint whole = FingerprintOf({std::to_string(job.fingerprint), kForm});
    plan.Add(name.string() + ".bitmap", {job.source, whole, convert(0)});
    if (const auto size = SizeOfPng(picture); size && size->first * size->second >= kLeastHalvedArea) {
      const Fingerprint halved = FingerprintOf({std::to_string(whole), "halved"});
      plan.Add(name.string() + ".half.bitmap", {job.source, halved, convert(1)});
    }
  }
  return plan;
}

}  // namespace twinpath::bake

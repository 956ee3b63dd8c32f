#include "bake/Bitmaps.h"

#include <stdexcept>

#include "desktop/SdlPictureDecoder.h"
#include "engine/render/BitmapFile.h"

namespace twinpath::bake {

Plan PlanBitmaps(const Plan& first, const fs::path& folder) {
  Plan plan;
  for (const auto& [output, job] : first.Jobs()) {
    if (!output.starts_with("pictures/")) continue;
    const auto convert = [picture = folder / output](const fs::path& file) {
      const std::optional<Bitmap> bitmap = SdlPictureDecoder().Decode(picture);
      if (!bitmap) throw std::runtime_error(picture.string() + " cannot be read");
      WriteFile(file, BitmapFile::Encode(*bitmap));
    };
    plan.Add(fs::path(output).lexically_relative("pictures").replace_extension(".bitmap"),
             {job.source, job.fingerprint, convert});
  }
  return plan;
}

}  // namespace twinpath::bake

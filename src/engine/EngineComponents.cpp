#include "engine/input/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace twinpath {

void AddEngineComponents(ComponentRegistry& registry) {
  registry.Add<CanvasGroup>("CanvasGroup");
  registry.Add<Collider>("Collider");
  registry.Add<HitArea>("HitArea");
  registry.Add<Image>("Image");
  registry.Add<Mask>("Mask");
  registry.Add<RawImage>("RawImage");
  registry.Add<Text>("Text");
}

}  // namespace twinpath

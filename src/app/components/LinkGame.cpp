#include "app/components/Components.h"
#include "linkgame/scene/TimeProgress.h"

namespace twinpath {

void AddLinkGameComponents(ComponentRegistry& registry) { registry.Add<TimeProgress>("TimeProgress"); }

}  // namespace twinpath

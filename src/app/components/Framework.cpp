#include "app/components/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/widgets/GridLayoutCenter.h"
#include "framework/widgets/MImage.h"
#include "framework/widgets/MouseTouchListening.h"
#include "framework/widgets/NotchFit.h"
#include "framework/widgets/ScrollMoveToPage.h"

namespace twinpath {

void AddFrameworkComponents(ComponentRegistry& registry) {
  registry.Add<GridLayoutCenter>("GridLayoutCenter");
  registry.Add<MImage>("MImage");
  registry.Add<MouseTouchListening>("MouseTouchListening");
  registry.Add<NotchFit>("NotchFit");
  registry.Add<ScrollMoveToPage>("ScrollMoveToPage");
}

}  // namespace twinpath

/*
 * Fills a registry with the engine's own component types, each under a name spelled like its
 * class. The application calls it once, at the end of its constructor.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/input/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FitToText.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace twinpath {

// The names are plain strings, so renaming a class leaves its registered name as it was. Base
// types that other code looks up, such as `Graphic`, are not registered here. A new engine
// component needs its header above and a line below.
void AddEngineComponents(ComponentRegistry& registry) {
  registry.Add<Animation>("Animation");
  registry.Add<Animator>("Animator");
  registry.Add<Button>("Button");
  registry.Add<CanvasGroup>("CanvasGroup");
  registry.Add<Collider>("Collider");
  registry.Add<FitToText>("FitToText");
  registry.Add<GridLayout>("GridLayout");
  registry.Add<HitArea>("HitArea");
  registry.Add<HorizontalLayout>("HorizontalLayout");
  registry.Add<Image>("Image");
  registry.Add<InputField>("InputField");
  registry.Add<Mask>("Mask");
  registry.Add<ParticleSystem>("ParticleSystem");
  registry.Add<RawImage>("RawImage");
  registry.Add<ScrollView>("ScrollView");
  registry.Add<Text>("Text");
  registry.Add<Toggle>("Toggle");
  registry.Add<ToggleGroup>("ToggleGroup");
  registry.Add<VerticalLayout>("VerticalLayout");
}

}  // namespace twinpath

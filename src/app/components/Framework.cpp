/*
 * Registers the components that the areas of the game share: animation, audio, dialogs, text
 * effects, localisation and widgets. It is one flat list that binds a class to a string, with no
 * conditions and no state of its own. AddGameComponents calls it before the lists of the other
 * areas.
 */
#include "app/components/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/animation/AnimHelper.h"
#include "framework/animation/AnimationControl.h"
#include "framework/animation/AnimatorControl.h"
#include "framework/animation/ParticleSystemControl.h"
#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/DialogShow.h"
#include "framework/dialogs/MsgBoxDialog.h"
#include "framework/dialogs/QuitGameDialog.h"
#include "framework/dialogs/TipDialog.h"
#include "framework/dialogs/TooltipDialog.h"
#include "framework/dialogs/WaitingDialog.h"
#include "framework/effects/CharacterSpacing.h"
#include "framework/effects/TextVerticalGradientTwoColor.h"
#include "framework/effects/UIGradientColor.h"
#include "framework/effects/UILineRenderer.h"
#include "framework/events/ThreadMgr.h"
#include "framework/extend/MBezierTest.h"
#include "framework/localisation/LangTag.h"
#include "framework/localisation/LanguageImage.h"
#include "framework/localisation/LanguageItem.h"
#include "framework/localisation/LanguagePrefab.h"
#include "framework/localisation/LanguageText.h"
#include "framework/tweens/TweenFade.h"
#include "framework/widgets/GridLayoutCenter.h"
#include "framework/widgets/MButton.h"
#include "framework/widgets/MImage.h"
#include "framework/widgets/MouseTouchListening.h"
#include "framework/widgets/NotchFit.h"
#include "framework/widgets/ScrollMoveToPage.h"
#include "framework/widgets/UnregisterGraphicRaycast.h"
#include "framework/widgets/WidgetBase.h"

namespace twinpath {

// Each string here equals its class name, since none of these classes needs a nested namespace to
// be named. The string is the part that layouts depend on: if a class is renamed, keeping the old
// string keeps the existing layouts valid, while changing the string means changing every layout
// that uses it.
void AddFrameworkComponents(ComponentRegistry& registry) {
  registry.Add<AnimHelper>("AnimHelper");
  registry.Add<AnimationControl>("AnimationControl");
  registry.Add<AnimatorControl>("AnimatorControl");
  // A manager is registered just as a widget is, which lets a layout place it in the scene. The
  // same holds for ThreadMgr below.
  registry.Add<AudioMgr>("AudioMgr");
  registry.Add<CharacterSpacing>("CharacterSpacing");
  registry.Add<DialogShow>("DialogShow");
  registry.Add<GridLayoutCenter>("GridLayoutCenter");
  registry.Add<LangTag>("LangTag");
  registry.Add<LanguageImage>("LanguageImage");
  registry.Add<LanguageItem>("LanguageItem");
  registry.Add<LanguagePrefab>("LanguagePrefab");
  registry.Add<LanguageText>("LanguageText");
  registry.Add<MBezierTest>("MBezierTest");
  registry.Add<MButton>("MButton");
  registry.Add<MImage>("MImage");
  registry.Add<MouseTouchListening>("MouseTouchListening");
  registry.Add<MsgBoxDialog>("MsgBoxDialog");
  registry.Add<NotchFit>("NotchFit");
  registry.Add<ParticleSystemControl>("ParticleSystemControl");
  // The one name in this list without a header of its own among the includes; its declaration
  // arrives through another of them, so removing a header that seems unused can break this line.
  registry.Add<PreviewAnimator>("PreviewAnimator");
  registry.Add<QuitGameDialog>("QuitGameDialog");
  registry.Add<ScrollMoveToPage>("ScrollMoveToPage");
  registry.Add<TextVerticalGradientTwoColor>("TextVerticalGradientTwoColor");
  registry.Add<ThreadMgr>("ThreadMgr");
  registry.Add<TipDialog>("TipDialog");
  registry.Add<TooltipDialog>("TooltipDialog");
  registry.Add<TweenFade>("TweenFade");
  registry.Add<UIGradientColor>("UIGradientColor");
  registry.Add<UILineRenderer>("UILineRenderer");
  registry.Add<UnregisterGraphicRaycast>("UnregisterGraphicRaycast");
  registry.Add<WaitingDialog>("WaitingDialog");
  // A new component needs both its header above and a line in this list; the include alone does
  // not make it known to layouts.
  registry.Add<WidgetBase>("WidgetBase");
}

}  // namespace twinpath

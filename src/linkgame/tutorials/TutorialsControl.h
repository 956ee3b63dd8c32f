#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/extend/AssetDictionaries.h"
#include "framework/extend/SaveTransform.h"
#include "linkgame/tutorials/TutorialStep.h"

namespace twinpath {

/// Plays a screen's tutorials: scripts that dim it, lift something above the mask and wait for it to be used.
/// A step whose target cannot be used, as on a board resumed in mid-play, is passed over.
class TutorialsControl : public Component {
 public:
  /// The scripts' resource paths, by key.
  STextAssetDictionary dictConfigs;

  /// Selects the script of that key, if there is one. With `bsave` a player sees it only once.
  TutorialsControl& SetKey(const std::string& skey, bool bsave);
  /// Starts the selected script, unless it has ended.
  void Play();
  /// A script is selected or running.
  bool IsPlay() const { return isPlay_; }
  /// Puts the screen back as it was. The script stays selected.
  void Interrupt();
  void Close();

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  using Operation = void (TutorialsControl::*)(const TutorialStep&);

  static Operation OperationOf(std::string_view type);
  void NextStep();
  /// Puts back what the step has lifted, and drops whatever it waits for.
  void EndStep();
  void ClickNextStep() { NextStep(); }
  void ClickBtnSkip();
  void EqualCondition(const std::string& name);
  /// Fades the mask to its dim, or to nothing.
  void SetMaskTransparency(bool b_sure);
  void FadeMask(float alpha);
  /// A step that waits with no words and nothing lifted would leave a dark screen that says nothing: the dim
  /// goes while it waits and comes back when it ends.
  void LiftDimWhileShowingNothing();

  // The steps that go on at once
  void FuncMask(const TutorialStep& step);
  void FuncBtnSkip(const TutorialStep& step);
  void FuncTargetOpt(const TutorialStep& step);
  void FuncSlotGray(const TutorialStep& step);
  void FuncTimePause(const TutorialStep& step);
  void FuncOpenDialog(const TutorialStep& step);
  void FuncFreeProp(const TutorialStep& step);
  void FuncSceneParam(const TutorialStep& step);

  // The steps that wait
  void FuncDelay(const TutorialStep& step);
  void FuncCondition(const TutorialStep& step);
  void FuncTarget(const TutorialStep& step);
  void FuncTouchProp(const TutorialStep& step);
  void FuncTouchButton(const TutorialStep& step);
  void FuncTouchSlot(const TutorialStep& step);

  /// Lifts the step's target above the mask until `event` comes.
  void AwaitTarget(const TutorialStep& step, std::string_view event);
  void Await(std::string_view event);
  /// Shows the step's hint at the first lifted node, and its hand going from there to the last.
  void PointAtLifted(const TutorialStep& step);

  /// Where targets are looked up.
  Ref<Node> tfRoot;
  Ref<Node> tfBtnSkip;
  /// The layer above the mask.
  Ref<Node> tfContent;
  Ref<RawImage> imgMask;
  float fMaskAlpha = 0;
  Ref<Button> btnMask;
  Ref<Animation> aniHand;
  /// Its parent is the card that it stands on.
  Ref<Text> textHint;

  bool isPlay_ = false;
  bool _bSave = false;
  std::string _sKey;
  std::vector<TutorialStep> cfg;
  int nCurStep = -1;
  std::string sCondition;
  /// The dim that the script has asked for, and whether the running step has lifted it for the moment.
  bool bDimmed_ = false;
  bool bDimLifted_ = false;
  /// Owns the running step's listeners and tweens, so that they end with it.
  std::unique_ptr<Object> stepOwner_;
  std::vector<SaveTransform> lifted_;
};

}  // namespace twinpath

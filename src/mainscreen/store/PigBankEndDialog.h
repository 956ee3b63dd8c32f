#pragma once

#include "engine/ui/Text.h"
#include "framework/animation/AnimationControl.h"
#include "framework/dialogs/DialogBase.h"

namespace twinpath {

/// Puts one step of gold into the pig bank, shows it going in, and closes by itself.
class PigBankEndDialog : public DialogBase {
 public:
  void Show(Callback<> callback);

  void Bind(Fields& fields) override;

 private:
  void ShowGain(int gold) { textui->SetText("+" + std::to_string(gold)); }
  void ShowContent(int gold) { textgold->SetText(std::to_string(gold)); }

  Ref<AnimationControl> pAni;
  Ref<Text> textui, textgold;
};

}  // namespace twinpath

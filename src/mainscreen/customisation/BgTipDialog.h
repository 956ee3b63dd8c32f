#pragma once

#include "engine/ui/Image.h"
#include "framework/dialogs/DialogBase.h"

namespace twinpath::ThemeAndBg {

/// Presents a background that the player has just been given, and offers to use it.
class BgTipDialog : public DialogBase {
 public:
  static constexpr std::string_view kLayout = "Prefab/BgTipDialog";

  /// `afterClose` runs when the dialog has gone, whatever the answer.
  void Show(int id, Callback<> afterClose = {});

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnUpdate(float seconds) override;

 private:
  void Accept(MButton& button);
  void Dismiss(MButton& button);

  Ref<MButton> trueBtn, falseBtn, closeBtn;
  Ref<Image> icon;
  Callback<> cback;
  int _bgid = 0;
};

}  // namespace twinpath::ThemeAndBg

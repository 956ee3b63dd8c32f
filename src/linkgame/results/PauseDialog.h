#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "linkgame/results/LevelDialog.h"

namespace twinpath {

/// Stops the level, and offers to go on, to start again, to go home or to change the looks.
class PauseDialog : public LevelDialog {
 public:
  void Show();

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnUpdate(float seconds) override;

 private:
  void ClickBtnContinue(MButton& button) { Close_(button); }
  void ClickClose(MButton& button) { Close_(button); }
  void ClickBtnRestart(MButton& button);
  void ClickBtnHome(MButton& button);
  void ClickTemen();
  /// Lets the level run again, closes, and then runs `callback`.
  void Close_(MButton& pressed, Callback<> callback = {});

  Ref<Node> tfBtnContinue, tfBtnRestart;
  Ref<MButton> closeBtn;
  Ref<Image> themeBtnImage;
  /// The theme button when it works, and when it does not.
  std::vector<const Sprite*> btnSprite;
  bool isCanEsc = true;
  bool isHideTheme = false;
};

}  // namespace twinpath

#pragma once

#include "framework/dialogs/DialogBase.h"

namespace twinpath::ThemeAndBg {

class BgScroll;
class ThemeScroll;

/// The backgrounds to choose from and the tile themes, each on a tab.
class ThemeAndBgDialog : public DialogBase {
 public:
  static constexpr std::string_view kLayout = "Prefab/ThemeAndBgDialog";

  /// False while a purchase dialog has the back key.
  bool isCanEsc = false;

  /// `canJump` lets `Jump` start a level. `afterClose` runs when the dialog has gone.
  void Show(bool canJump, Callback<> afterClose);
  /// Closes the dialog and plays the next level.
  void Jump();

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnUpdate(float seconds) override;

 private:
  void ClickBg();
  void ClickTheme();
  void ShowTab(bool backgrounds);
  void _close(MButton& button);

  Ref<MButton> closeBtn;
  Ref<BgScroll> bgScroll;
  Ref<ThemeScroll> themeScroll;
  /// The selected look of the theme tab and of the background tab.
  Ref<Node> tBtnObj, bBtnObj;
  /// The highlight behind the selected tab.
  Ref<Node> btnBg;
  Callback<> cback;
  bool isCanJump = false;
};

}  // namespace twinpath::ThemeAndBg

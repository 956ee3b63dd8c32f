#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/DialogShow.h"

namespace twinpath {

/// The settings dialog: music, sound and language, and the ways to the help, the feedback mail and the exit.
class InitSetting : public Component {
 public:
  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void ShowSwitches();
  void ClickBtnMusic();
  void ClickBtnSound();

  // The list of languages. While it is closed, it is a window on the chosen one.
  void ListLanguages();
  void SetListOpen(bool open);
  void SetScrollContentPosY(int index);
  void ClickBtnExpand(MButton& button) { SetListOpen(!button.nTag); }
  void ClickBtnItem(MButton& button);

  void ClickBtnChooseImage();
  void ClickHelp();
  void ClickContact() { _mail(); }
  void _mail();
  void ClickQuit();
  /// Also hands the two switches to the user record.
  void _close(MButton& btn);

  Ref<DialogShow> pDialog;
  Ref<MButton> closeBtn;
  Ref<Text> ver;
  Ref<Image> imgMusicClose, imgSoundClose;
  Ref<ScrollView> pScroll;
  Ref<MButton> pCell;
  /// Its tag is 1 while the list is open.
  Ref<MButton> btnExpand;
  /// For the open list, and for the closed one.
  std::vector<const Sprite*> spBtnExpand;
  int nSelectIndex = 0;
};

}  // namespace twinpath

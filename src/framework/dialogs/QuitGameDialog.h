#pragma once

#include "engine/ui/Text.h"
#include "framework/dialogs/DialogShow.h"

namespace twinpath {

/// Asks before leaving a mini-game, or the whole game.
class QuitGameDialog : public DialogShow {
 public:
  /// Runs on Yes.
  Callback<> func_callback_sure;

  /// The park's form, which tells of the tickets.
  void Show(int tickets);
  /// The form for leaving the game.
  void Show();
  void ClickBtnSure(MButton& button);

  void Bind(Fields& fields) override;

 private:
  Ref<MButton> yesBtn, noBtn;
  Ref<Text> contens;
  Ref<Node> desc, content;
  bool isQuitGame = false;
};

}  // namespace twinpath

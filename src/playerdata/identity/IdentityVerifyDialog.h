#pragma once

#include <optional>
#include <string>

#include "engine/ui/InputField.h"
#include "framework/dialogs/DialogShow.h"

namespace twinpath {

/// Takes the player's name and identity number. It has no close button and ignores the back key: the ways out
/// are to be verified, or to decline and leave the game.
class IdentityVerifyDialog : public DialogShow {
 public:
  /// Runs when the dialog has closed on a verified player.
  Callback<> func_close;

  void Bind(Fields& fields) override;

 private:
  void ClickBtnYes();
  void ClickBtnNo(MButton& button);
  void VerifyOnline();
  /// Keeps the name and number and verifies the player; false, and the player is told, when they cannot be
  /// kept.
  bool setCardInfo(std::optional<std::string> pi);

  Ref<InputField> inputName, inputNumber;
  /// What is being verified; the fields can still be typed in meanwhile.
  std::string realName_, cardNum;
};

}  // namespace twinpath

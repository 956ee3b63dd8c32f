#pragma once

#include "engine/ui/InputField.h"
#include "framework/dialogs/DialogShow.h"

namespace twinpath {

/// Asks a player without an account for a name. `func_callback_close` runs whether or not one was given.
class SetNameDialog : public DialogShow {
 public:
  void Show();

  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void _true(MButton& btn);

  Ref<InputField> value;
  Ref<MButton> trueBtn;
};

}  // namespace twinpath

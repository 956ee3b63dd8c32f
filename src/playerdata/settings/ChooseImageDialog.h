#pragma once

#include "framework/dialogs/DialogBase.h"

namespace twinpath {

/// Shows the player's picture. There is only the one, so it changes nothing.
class ChooseImageDialog : public DialogBase {
 public:
  void Show() { Open(); }

  void Bind(Fields& fields) override {
    DialogBase::Bind(fields);
    BindClick(fields, "ClickBtnClose", this, &ChooseImageDialog::ClickBtnClose);
  }

 protected:
  void OnUpdate(float) override {
    if (BackPressed()) Close();
  }

 private:
  void ClickBtnClose() { Close(); }
};

}  // namespace twinpath

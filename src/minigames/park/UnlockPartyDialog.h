#pragma once

#include "framework/dialogs/DialogBase.h"

namespace twinpath {

/// Announces that the amusement park has opened.
class UnlockPartyDialog : public DialogBase {
 public:
  /// `callback` runs when the player has confirmed and the dialog is gone.
  void Show(Callback<> callback) {
    cback = std::move(callback);
    Open();
  }

  void Bind(Fields& fields) override {
    DialogBase::Bind(fields);
    fields.Required("trueBtn", trueBtn);
  }

 protected:
  void OnCreate() override {
    DialogBase::OnCreate();
    trueBtn->onClick.Add(this, &UnlockPartyDialog::Confirm);
  }

 private:
  void Confirm() {
    trueBtn->SetInteractable(false);
    Close(cback);
  }

  Ref<MButton> trueBtn;
  Callback<> cback;
};

}  // namespace twinpath

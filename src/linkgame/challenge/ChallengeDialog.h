#pragma once

#include "framework/dialogs/DialogBase.h"

namespace twinpath::Challenge {

/// Tells the player that the challenge mode is unlocked.
class ChallengeDialog : public DialogBase {
 public:
  /// `afterClose` runs when the dialog has gone.
  void Show(Callback<> afterClose) {
    cback = std::move(afterClose);
    Open();
  }

  void Bind(Fields& fields) override {
    DialogBase::Bind(fields);
    fields.Required("trueBtn", trueBtn);
  }

 protected:
  void OnCreate() override {
    DialogBase::OnCreate();
    trueBtn->onClick.Add(this, &ChallengeDialog::true_);
  }

 private:
  void true_(MButton& button) {
    button.SetInteractable(false);
    Close(cback);
  }

  Ref<MButton> trueBtn;
  Callback<> cback;
};

}  // namespace twinpath::Challenge

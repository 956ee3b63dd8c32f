#pragma once

#include "framework/dialogs/DialogBase.h"

namespace twinpath {

/// A piece of news with one button, which closes it.
class NoticeDialog : public DialogBase {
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
    trueBtn->onClick.Add(this, &NoticeDialog::true_);
  }

 private:
  void true_(MButton& button) {
    button.SetInteractable(false);
    Close(cback);
  }

  Ref<MButton> trueBtn;
  Callback<> cback;
};

}  // namespace twinpath

/*
 * Puts a text on a DialogBase panel and closes it from a click bound in the layout; a repeated
 * click is harmless because Close acts once.
 */
#pragma once

#include "engine/ui/Text.h"
#include "framework/dialogs/DialogBase.h"

namespace twinpath {

/// A message and a button that closes it.
class MsgBoxDialog : public DialogBase {
 public:
  void Show(std::string message) {
    Open();
    textMsg->SetText(std::move(message));
  }
  void ClickClose() { Close(); }

  void Bind(Fields& fields) override {
    DialogBase::Bind(fields);
    // Required because Show writes to it without a check.
    fields.Required("textMsg", textMsg);
    BindClick(fields, "ClickClose", this, &MsgBoxDialog::ClickClose);
  }

 private:
  Ref<Text> textMsg;
};

}  // namespace twinpath

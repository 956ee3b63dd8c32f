/*
 * Opens the dialog on start if bStartOpen is set, and closes it through ClickClose.
 */
#include "framework/dialogs/DialogShow.h"

namespace twinpath {

void DialogShow::Bind(Fields& fields) {
  DialogBase::Bind(fields);
  fields.Optional("closeBtn", closeBtn);
  fields.Optional("bStartOpen", bStartOpen);
  BindClick(fields, "ClickClose", this, &DialogShow::ClickClose);
}

void DialogShow::OnStart() {
  if (bStartOpen) Open();
}

void DialogShow::OnUpdate(float) {
  // The back key goes through the button's own click, so a dialog without a closeBtn ignores it.
  if (BackPressed() && closeBtn) closeBtn->ClickSelf();
}

void DialogShow::ClickClose(MButton& button) {
  button.SetInteractable(false);
  Close(func_callback_close);
}

}  // namespace twinpath

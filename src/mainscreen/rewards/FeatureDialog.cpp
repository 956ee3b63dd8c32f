/*
 * Routes the close button and the back key into ClickClose, which disables the button first so
 * that neither can close the dialog twice.
 */
#include "mainscreen/rewards/FeatureDialog.h"

namespace twinpath {

void FeatureDialog::Bind(Fields& fields) {
  DialogBase::Bind(fields);
  fields.Required("closeBtn", closeBtn);
}

void FeatureDialog::OnCreate() {
  DialogBase::OnCreate();
  closeBtn->onClick.Add(this, &FeatureDialog::ClickClose);
}

void FeatureDialog::OnUpdate(float) {
  if (BackPressed() && closeBtn->Interactable()) ClickClose();
}

void FeatureDialog::ClickClose() {
  closeBtn->SetInteractable(false);
  cback();
  Close();
}

}  // namespace twinpath

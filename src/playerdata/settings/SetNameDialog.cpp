/*
 * Stores a typed name as the local one, clears the user ID, announces the change and closes by the
 * same path as the close button.
 */
#include "playerdata/settings/SetNameDialog.h"

#include "framework/events/DispatcherMgr.h"
#include "playerdata/cloud/DBMgr.h"
#include "playerdata/records/Storage.h"

namespace twinpath {

void SetNameDialog::Bind(Fields& fields) {
  DialogShow::Bind(fields);
  fields.Required("value", value);
  fields.Required("trueBtn", trueBtn);
}

void SetNameDialog::OnCreate() {
  DialogShow::OnCreate();
  closeBtn->onClick.Add(this, &SetNameDialog::ClickClose);
  trueBtn->onClick.Add(this, &SetNameDialog::_true);
}

void SetNameDialog::Show() {
  value->SetText("");
  value->Focus();
}

void SetNameDialog::_true(MButton& btn) {
  // An empty name leaves the dialog open, and a second press while it closes must not store and
  // announce again.
  if (value->Value().empty() || IsClosing()) return;
  Storage::SetUserLocalName(value->Value());
  DBMgr::I().SetUserID(std::nullopt);
  DispatcherMgr::Emit(Events::kUpdateUserData);
  ClickClose(btn);
}

}  // namespace twinpath

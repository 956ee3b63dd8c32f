/*
 * Builds the update question from its layout, shows it with a localised message and then replaces
 * the yes button's text if one was given. The returned pointer lets the caller adjust the dialog
 * further, as UpdateNewApp does with the no button.
 */
#include "playerdata/update/UpdateDialog.h"

#include "framework/dialogs/SceneMgr.h"

namespace twinpath {

UpdateDialog* UpdateDialog::CreateUpdateDialog(std::string_view msg, bool isTwoBtn, Callback<bool> cBack,
                                               std::string_view yescontent) {
  UpdateDialog* dialog = SceneMgr::AddNode<UpdateDialog>("Update/UpdateDialog");
  if (!dialog) return nullptr;
  dialog->Show(LanguageExtend::Localise(msg), isTwoBtn, std::move(cBack));
  if (!yescontent.empty()) dialog->SetYesButtonContent(yescontent);
  return dialog;
}

void UpdateDialog::Bind(Fields& fields) {
  TipDialog::Bind(fields);
  fields.Required("yesContent", yesContent);
  fields.Required("noContent", noContent);
}

}  // namespace twinpath

#include "playerdata/identity/IdentityPopDialog.h"

#include "engine/Application.h"
#include "engine/input/Input.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/localisation/LanguageExtend.h"

namespace twinpath {

IdentityPopDialog* IdentityPopDialog::Create(std::string_view msg) {
  // On the top layer, or a dialog that the game opens later would lie over it and could be played on.
  IdentityPopDialog* dialog = SceneMgr::AddTopNode<IdentityPopDialog>("Prefabs/IdentityPopDialog");
  if (!dialog) return nullptr;
  dialog->contens->SetText(LanguageExtend::Localise(msg));
  // Nor may the back key reach what lies beneath.
  App().GetInput().CaptureBack({dialog, [dialog] { dialog->closeBtn->ClickSelf(); }});
  return dialog;
}

void IdentityPopDialog::Bind(Fields& fields) {
  DialogShow::Bind(fields);
  fields.Required("contens", contens);
}

}  // namespace twinpath

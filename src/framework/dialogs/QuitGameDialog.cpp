/*
 * Offers two forms of one question, and the form decides when func_callback_sure runs after Yes.
 */
#include "framework/dialogs/QuitGameDialog.h"

#include "framework/localisation/LanguageExtend.h"

namespace twinpath {
namespace {

constexpr Vec2 kLoneQuestionPlace{0, 60};

}  // namespace

void QuitGameDialog::Bind(Fields& fields) {
  DialogShow::Bind(fields);
  fields.Required("yesBtn", yesBtn);
  fields.Required("noBtn", noBtn);
  fields.Required("contens", contens);
  fields.Required("desc", desc);
  fields.Required("content", content);
  BindClick(fields, "ClickBtnSure", this, &QuitGameDialog::ClickBtnSure);
}

void QuitGameDialog::Show(int tickets) {
  LanguageExtend::SetLBy(*contens, tickets);
  Open();
}

// Opening is left to DialogShow::OnStart, which does it while bStartOpen is set.
void QuitGameDialog::Show() {
  isQuitGame = true;
  content->SetActive(false);
  desc->SetWorldPosition(kLoneQuestionPlace);
}

void QuitGameDialog::ClickBtnSure(MButton& button) {
  button.SetInteractable(false);
  // When quitting the game, the callback waits until the dialog has closed; in the ticket form it
  // runs right away, while the panel may still be lifting out.
  if (isQuitGame) return Close(func_callback_sure);
  Close();
  func_callback_sure();
}

}  // namespace twinpath

/*
 * Leads both buttons to Answer, which closes the box and passes the choice to the callback that
 * Show has kept.
 */
#include "framework/dialogs/TipDialog.h"

namespace twinpath {
namespace {

constexpr Vec2 kLoneButtonPlace{0, -81.5f};

}  // namespace

void TipDialog::Bind(Fields& fields) {
  DialogBase::Bind(fields);
  fields.Required("yesBtn", yesBtn);
  fields.Required("noBtn", noBtn);
  fields.Required("contens", contens);
}

void TipDialog::OnCreate() {
  DialogBase::OnCreate();
  yesBtn->onClick.Add(this, [this](MButton&) { Answer(true); });
  noBtn->onClick.Add(this, [this](MButton&) { Answer(false); });
}

void TipDialog::Show(std::string message, bool isTwoBtn, Callback<bool> answer) {
  cBack = std::move(answer);
  contens->SetText(std::move(message));
  // Nothing here brings No back, so a box once shown with one button stays that way.
  if (!isTwoBtn) {
    noBtn->GetNode().SetActive(false);
    yesBtn->GetNode().SetLocalPosition(kLoneButtonPlace);
  }
  Open();
}

void TipDialog::Answer(bool yes) {
  // Only the first Close counts, so No tapped while the box lifts out after Yes still reports Yes
  // alone.
  Close({this, [this, yes] { cBack(yes); }});
}

}  // namespace twinpath

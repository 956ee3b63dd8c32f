/*
 * Offers a background that has just been given. Accepting closes the dialog and puts the
 * background to use; the other two buttons and the back key only close it.
 */
#include "mainscreen/customisation/BgTipDialog.h"

#include "framework/loading/LoadMgr.h"
#include "framework/registry/Global.h"
#include "mainscreen/customisation/BgMgr.h"

namespace twinpath::ThemeAndBg {

void BgTipDialog::Bind(Fields& fields) {
  DialogBase::Bind(fields);
  fields.Required("trueBtn", trueBtn);
  fields.Required("falseBtn", falseBtn);
  fields.Required("closeBtn", closeBtn);
  fields.Required("icon", icon);
}

void BgTipDialog::OnCreate() {
  DialogBase::OnCreate();
  trueBtn->onClick.Add(this, &BgTipDialog::Accept);
  falseBtn->onClick.Add(this, &BgTipDialog::Dismiss);
  closeBtn->onClick.Add(this, &BgTipDialog::Dismiss);
}

void BgTipDialog::OnUpdate(float) {
  if (BackPressed() && closeBtn->Interactable()) Dismiss(*closeBtn);
}

void BgTipDialog::Show(int id, Callback<> afterClose) {
  _bgid = id;
  cback = std::move(afterClose);
  icon->SetSprite(LoadMgr::LoadSprite(BgMgr::IconPath(id)));
  Open();
  // The mark is set on showing, whatever the answer; the main screen clears it when the
  // customisation dialog closes.
  Global::pBg().SetTip(true);
}

void BgTipDialog::Accept(MButton& button) {
  Dismiss(button);
  Global::pBg().Use(_bgid);
}

void BgTipDialog::Dismiss(MButton& button) {
  // A disabled closeBtn also makes OnUpdate ignore the back key.
  button.SetInteractable(false);
  Close(cback);
}

}  // namespace twinpath::ThemeAndBg

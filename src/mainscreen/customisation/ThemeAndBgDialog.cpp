/*
 * Runs the customisation dialog with its two tabs, whose lists are filled when first shown. The
 * caller's callback is kept from Show until _close hands it on. The close button, the back key and
 * Jump all end in _close, which also reports the background then in use.
 */
#include "mainscreen/customisation/ThemeAndBgDialog.h"

#include "framework/dialogs/SceneMgr.h"
#include "framework/registry/Global.h"
#include "mainscreen/customisation/BgMgr.h"
#include "mainscreen/customisation/BgScroll.h"
#include "mainscreen/customisation/ThemeScroll.h"
#include "playerdata/analytics/SDKAnalytics.h"
#include "playerdata/records/Storage.h"

namespace twinpath::ThemeAndBg {
namespace {

constexpr Vec2 kBackgroundTab{-123, -4};
constexpr Vec2 kThemeTab{123, -4};

void Report(std::string_view event, std::string_view property, int value) {
  SDKAnalytics::I().Track(event).Add(property, value).Add("IsNew", Global::bFirstDay()).Send();
}

}  // namespace

void ThemeAndBgDialog::Bind(Fields& fields) {
  DialogBase::Bind(fields);
  fields.Required("closeBtn", closeBtn);
  fields.Required("bgScroll", bgScroll);
  fields.Required("themeScroll", themeScroll);
  fields.Required("tBtnObj", tBtnObj);
  fields.Required("bBtnObj", bBtnObj);
  fields.Required("btnBg", btnBg);
  BindClick(fields, "ClickBg", this, &ThemeAndBgDialog::ClickBg);
  BindClick(fields, "ClickTheme", this, &ThemeAndBgDialog::ClickTheme);
}

void ThemeAndBgDialog::OnCreate() {
  DialogBase::OnCreate();
  closeBtn->onClick.Add(this, &ThemeAndBgDialog::_close);
}

void ThemeAndBgDialog::OnUpdate(float) {
  // A background card clears isCanEsc through its stopEscCallback, and a disabled close button
  // means that closing has begun.
  if (!BackPressed() || !isCanEsc || !closeBtn->Interactable()) return;
  // The press that closes a purchase dialog gives the key back at once, and must not close this one too.
  const auto& dialogs = SceneMgr::showingDialogs();
  if (dialogs.empty() || dialogs.back() == &GetNode()) _close(*closeBtn);
}

void ThemeAndBgDialog::Show(bool canJump, Callback<> afterClose) {
  isCanJump = canJump;
  cback = std::move(afterClose);
  // Gives the back key to this dialog at each opening, whatever an earlier one left behind.
  isCanEsc = true;
  Open();
  // Reports the level to be played next: 12 passed levels give 13.
  Report("Theme_Click", "Level_ID", Storage::MaxLevel() + 1);
}

void ThemeAndBgDialog::Jump() {
  _close(*closeBtn);
  // Opened without canJump, the dialog just closes and the player stays where they were.
  if (!isCanJump) return;
  Global::SetIsChallengeLv(false);
  SceneMgr::LoadScene("GameScene", "MainScene");
}

void ThemeAndBgDialog::ClickBg() {
  ShowTab(true);
  bgScroll->Show();
}

void ThemeAndBgDialog::ClickTheme() {
  ShowTab(false);
  themeScroll->Show();
}

// Switches both tabs together, so exactly one list and one selected look are active. The lists are
// only hidden, and keep their content.
void ThemeAndBgDialog::ShowTab(bool backgrounds) {
  bBtnObj->SetActive(backgrounds);
  bgScroll->GetNode().SetActive(backgrounds);
  tBtnObj->SetActive(!backgrounds);
  themeScroll->GetNode().SetActive(!backgrounds);
  btnBg->SetLocalPosition(backgrounds ? kBackgroundTab : kThemeTab);
}

void ThemeAndBgDialog::_close(MButton& button) {
  // Disabled first, so that the back key cannot close the dialog a second time.
  button.SetInteractable(false);
  Close(cback);
  Report("Theme_Close", "UseScene", Global::pBg().SelectedId());
}

}  // namespace twinpath::ThemeAndBg

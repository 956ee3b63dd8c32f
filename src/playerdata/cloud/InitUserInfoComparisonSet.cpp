/*
 * Fills two panels of the same layout, one with the account's progress and one with the device's,
 * and lets the player mark one and confirm it. The selection is kept nowhere but in which of the
 * two marks is active. Confirming reports it through `callback`; leaving in another way goes to
 * the dialog's close callback instead.
 */
#include "playerdata/cloud/InitUserInfoComparisonSet.h"

#include "engine/ui/Text.h"
#include "framework/localisation/LanguageExtend.h"
#include "playerdata/cloud/DBMgr.h"
#include "playerdata/cloud/PlatformIcon.h"

namespace twinpath {

void InitUserInfoComparisonSet::Bind(Fields& fields) {
  fields.Required("tfOnline", tfOnline);
  fields.Required("tfLocal", tfLocal);
  fields.Required("tfOnlineSel", tfOnlineSel);
  fields.Required("tfLocalSel", tfLocalSel);
  fields.Required("spPlatform", spPlatform);
  // One handler serves the selection buttons and tells them apart by tag: 0 marks the cloud,
  // another value the device.
  BindClick(fields, "ClickBtnSel", this, &InitUserInfoComparisonSet::ClickBtnSel);
  BindClick(fields, "ClickBtnSure", this, &InitUserInfoComparisonSet::ClickBtnSure);
}

void InitUserInfoComparisonSet::OnCreate() {
  pDialog = GetNode().Get<DialogShow>();
  // The cloud is marked from the start, so confirming without a selection keeps the account's
  // progress.
  Select(true);
}

// Leaving without an answer counts as closing, or the next start would choose the cloud for the player.
void InitUserInfoComparisonSet::OnAppQuit() { pDialog->func_callback_close(); }

void InitUserInfoComparisonSet::Init(const DBStruct::User& online_user,
                                     const DBStruct::StarMap& online_starmap,
                                     const DBStruct::Backpack& online_backpack,
                                     const DBStruct::User& local_user, const DBStruct::StarMap& local_starmap,
                                     const DBStruct::Backpack& local_backpack) {
  // Only the cloud panel gets the platform's icon.
  ShowPlatformIcon(tfOnline->Child("ImageTitle"), spPlatform);
  SetUserInfo(*tfOnline, online_user, online_starmap, online_backpack, true);
  SetUserInfo(*tfLocal, local_user, local_starmap, local_backpack, false);
}

void InitUserInfoComparisonSet::SetUserInfo(Node& tf, const DBStruct::User& user,
                                            const DBStruct::StarMap& starmap,
                                            const DBStruct::Backpack& backpack, bool b_online) {
  // Paths are relative to the panel passed in, so both panels need the same child names.
  const auto text = [&tf](std::string_view path) -> Text& { return tf.Child(path).Get<Text>(); };
  // `maxlv` is shown counted from 1: a stored 0 reads as level 1.
  LanguageExtend::SetLBy(text("TextMaxLv"), user.maxlv + 1);
  text("Head/Name").SetText(b_online ? DBMgr::I().sName() : LanguageExtend::Localise("Profile.Guest"));
  text("StarAndGold/Gold/Text").SetText(std::to_string(backpack.Count(PropID::Money)));
  // The star map needs the user record that belongs to it, so the two must come from the same
  // side.
  text("StarAndGold/Star/Text").SetText(std::to_string(starmap.GetSumStar(user)));
  text("ImgProp1/Text").SetText(std::to_string(backpack.Count(PropID::Atlas)));
  text("ImgProp2/Text").SetText(std::to_string(backpack.Count(PropID::Refresh)));
  text("ImgProp3/Text").SetText(std::to_string(backpack.Count(PropID::Hint)));
}

// Exactly one mark is active at a time, which is what lets `ClickBtnSure` read the answer from the
// cloud's mark alone.
void InitUserInfoComparisonSet::Select(bool online) {
  tfOnlineSel->SetActive(online);
  tfLocalSel->SetActive(!online);
}

void InitUserInfoComparisonSet::ClickBtnSure() {
  // A second click while the dialog closes would otherwise report the choice twice.
  if (pDialog->IsClosing()) return;
  // The close callback stands for leaving without an answer, so it is removed before closing;
  // otherwise a confirmed choice could also be handled as a refusal.
  pDialog->func_callback_close = {};
  pDialog->Close();
  callback(tfOnlineSel->IsActive());
}

}  // namespace twinpath

/*
 * Runs the settings dialog. `OnStart` shows the version and the switches and, if there is a scroll
 * view, builds the language list from copies of one template cell. Music and sound act on
 * `AudioMgr` at once but reach the user record only in `_close`, whereas a chosen language is
 * stored right at the click. `nSelectIndex` links the list's parts: it is set when a language is
 * found or clicked, and `SetListOpen` scrolls to it.
 */
#include "playerdata/settings/InitSetting.h"

#include "engine/Application.h"
#include "engine/host/Host.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/localisation/LanguageManager.h"
#include "framework/registry/Global.h"
#include "framework/storage/StorageMgr.h"
#include "playerdata/GameSettings.h"
#include "playerdata/ads/NativeUtils.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/GEnum.h"
#include "playerdata/settings/ChooseImageDialog.h"
#include "playerdata/settings/FeedbackMail.h"

namespace twinpath {
namespace {

constexpr float kOpenListHeight = 198;
constexpr float kClosedListHeight = 66;
constexpr int kEmptyLinesInMail = 4;

Toggle& ToggleOf(MButton& cell) { return cell.GetNode().Child("Toggle").Get<Toggle>(); }

void ReportSwitch(bool& field, std::string_view name, bool on) {
  // `std::exchange` stores the new value and returns the old one, so an unchanged switch adds
  // nothing to the record's next `Send`.
  if (std::exchange(field, on) != on) DB::User().Add(name, on);
}

}  // namespace

void InitSetting::Bind(Fields& fields) {
  fields.Required("imgMusicClose", imgMusicClose);
  fields.Required("imgSoundClose", imgSoundClose);
  fields.Required("btnExpand", btnExpand);
  fields.Required("spBtnExpand", spBtnExpand);
  fields.Required("pCell", pCell);
  // The optional parts may be absent from a layout, so the code tests them before use. Without
  // `pScroll` no list is built.
  fields.Optional("pScroll", pScroll);
  fields.Optional("closeBtn", closeBtn);
  fields.Optional("ver", ver);

  BindClick(fields, "ClickBtnMusic", this, &InitSetting::ClickBtnMusic);
  BindClick(fields, "ClickBtnSound", this, &InitSetting::ClickBtnSound);
  BindClick(fields, "ClickBtnChooseImage", this, &InitSetting::ClickBtnChooseImage);
  BindClick(fields, "ClickBtnExpand", this, &InitSetting::ClickBtnExpand);
  BindClick(fields, "ClickHelp", this, &InitSetting::ClickHelp);
  BindClick(fields, "ClickContact", this, &InitSetting::ClickContact);
  BindClick(fields, "ClickQuit", this, &InitSetting::ClickQuit);
}

void InitSetting::OnCreate() {
  pDialog = GetNode().Get<DialogShow>();
  if (closeBtn) closeBtn->onClick.Add(this, &InitSetting::_close);
}

void InitSetting::OnStart() {
  if (ver) ver->SetText("Ver " + App().GetHost().Info().version);
  ShowSwitches();
  if (pScroll) ListLanguages();
}

void InitSetting::ShowSwitches() {
  imgMusicClose->GetNode().SetActive(!AudioMgr::I().IsMusicOn());
  imgSoundClose->GetNode().SetActive(!AudioMgr::I().IsSoundOn());
}

void InitSetting::ClickBtnMusic() {
  AudioMgr::I().SetMusicOn(!AudioMgr::I().IsMusicOn());
  ShowSwitches();
}

void InitSetting::ClickBtnSound() {
  AudioMgr::I().SetSoundOn(!AudioMgr::I().IsSoundOn());
  ShowSwitches();
}

void InitSetting::ListLanguages() {
  const LanguageManager& languages = LanguageManager::Instance();
  // The template stays hidden and serves only to be copied, which is why each copy is activated
  // below.
  pCell->GetNode().SetActive(false);
  int count = 0;
  for (const ConfigurationData& language : languages.Cfgs()) {
    MButton& cell = CopyOf(*pCell, pScroll->Content());
    cell.GetNode().SetName(language.name);
    cell.GetNode().SetActive(true);
    cell.GetNode().Child("Text").Get<Text>().SetText(language.describe);
    cell.param = language.name;
    // Tags count from 0 in list order, so a cell's tag is also its row for scrolling.
    cell.nTag = count++;
    cell.onClick.Add(this, &InitSetting::ClickBtnItem);
    if (language.name != languages.Language()) continue;
    nSelectIndex = cell.nTag;
    ToggleOf(cell).SetIsOn(true);
  }
  SetListOpen(false);
  // With a single language there is nothing to expand.
  btnExpand->GetNode().SetActive(count > 1);
}

void InitSetting::SetListOpen(bool open) {
  btnExpand->nTag = open;
  // `at` throws on a missing entry, so the layout must supply both sprites.
  btnExpand->GetNode().Get<Image>().SetSprite(spBtnExpand.at(open ? 0 : 1));
  Node& list = pScroll->GetNode();
  list.SetSize({list.Size().x, open ? kOpenListHeight : kClosedListHeight});
  // Stops any scrolling still under way, which could otherwise carry the content off the row set
  // below.
  pScroll->StopMovement();
  pScroll->vertical = open;
  if (Node* bar = pScroll->ScrollBar()) bar->SetActive(open);
  SetScrollContentPosY(nSelectIndex);
}

void InitSetting::SetScrollContentPosY(int index) {
  // Assumes rows of equal height without gaps: with cells 66 high, index 2 moves the content by
  // 132, which brings the third row to the top.
  pScroll->Content().SetAnchoredPosition({0, pCell->GetNode().Size().y * index});
}

void InitSetting::ClickBtnItem(MButton& button) {
  // A click on the language already chosen changes nothing and leaves the list as it is.
  if (ToggleOf(button).IsOn()) return;
  ToggleOf(button).SetIsOn(true);
  // The cast throws unless `param` holds exactly a `std::string`, so `ListLanguages` has to store
  // that type.
  const auto language = std::any_cast<std::string>(button.param);
  LanguageManager::Instance().SetLanguage(language);
  DB::User().D().languageid = language;
  // `User::InitData` reads this key, so the choice outlasts a reset of the record.
  StorageMgr::SetString(GEnum::Device::Language, language, false);
  DB::User().Set("languageid", language);
  nSelectIndex = button.nTag;
  SetListOpen(false);
}

void InitSetting::ClickBtnChooseImage() {
  if (auto* dialog = SceneMgr::AddNode<ChooseImageDialog>("Prefab/ChooseImageDialog")) dialog->Show();
}

void InitSetting::ClickHelp() {
  DialogShow* help = SceneMgr::AddNode<DialogShow>("Prefab/HelpDialog");
  if (!help || !closeBtn) return;
  closeBtn->SetInteractable(false);  // or the back key would close both dialogs
  // The callback holds its own reference to the button, not to this component, and makes it
  // clickable again once the help closes.
  help->func_callback_close = {closeBtn.Get(), [button = closeBtn] { button->SetInteractable(true); }};
}

void InitSetting::_mail() {
  if (Settings().feedbackMail.empty()) {
    Global::CreateTipDialog("Settings.NoMailAddress");
    return;
  }
  FeedbackMail::Compose(Settings().feedbackMail, FeedbackMail::Subject(),
                        FeedbackMail::Form(kEmptyLinesInMail, "游戏平台：") + '\n');
}

void InitSetting::ClickQuit() { NativeUtils::ins().exit(); }

void InitSetting::_close(MButton& btn) {
  // Disabled first, so that a second click cannot start the closing again.
  btn.SetInteractable(false);
  pDialog->Close();
  DBStruct::User& user = DB::User().D();
  // Compares with the state at the last report, so a switch turned off and on again while the
  // dialog was open counts as unchanged.
  ReportSwitch(user.bMusic, "bMusic", AudioMgr::I().IsMusicOn());
  ReportSwitch(user.bSound, "bSound", AudioMgr::I().IsSoundOn());
  // Comes after both reports, so that one `Send` covers the two switches.
  DB::User().Send();
}

}  // namespace twinpath

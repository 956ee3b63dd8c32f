/*
 * Gives each offered provider's button one click path: close the dialog, check the network, report
 * the choice, then start the login on the shared `SdkLOGIN`. The panel does not wait for the
 * result, since `SdkLOGIN` brings up its own waiting overlay.
 */
#include "playerdata/cloud/LoginPanel.h"

#include "engine/Application.h"
#include "engine/core/RunScoped.h"
#include "engine/host/Host.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/registry/Global.h"
#include "playerdata/analytics/SDKAnalytics.h"
#include "playerdata/cloud/SdkLOGIN.h"
#include "playerdata/records/Storage.h"

namespace twinpath::LoginAndFireStore {
namespace {

constexpr float kOfflineWaitSeconds = 3;

}  // namespace

void LoginPanel::Bind(Fields& fields) {
  fields.Required("btnFaceBook", btnFaceBook);
  fields.Required("btnGoogle", btnGoogle);
  fields.Required("btnApple", btnApple);
  BindClick(fields, "ClickTermsOfUse", this, &LoginPanel::ClickTermsOfUse);
  BindClick(fields, "ClickPrivacyPolicy", this, &LoginPanel::ClickPrivacyPolicy);
}

void LoginPanel::OnCreate() {
  pDialog = GetNode().Get<DialogShow>();
  // The button is bound like the others but gets no click handler, so it is hidden.
  btnApple->GetNode().SetActive(false);
  Offer(*btnFaceBook, "facebook", &SdkLOGIN::FacebookLogin);
  Offer(*btnGoogle, "google", &SdkLOGIN::GoogleLogin);
}

void LoginPanel::Offer(MButton& button, std::string_view platform, void (SdkLOGIN::*login)()) {
  // `platform` is captured as a view, so its text must outlive the button; the literals passed by
  // `OnCreate` do.
  button.onClick.Add(this, [this, platform, login](MButton& pressed) {
    // Closing may take a while, and a second tap or the other button must not start another
    // sign-in meanwhile.
    if (pDialog->IsClosing()) return;
    pressed.SetInteractable(false);
    pDialog->Close();
    if (!IsNetworkReachability()) return;
    // Before the sign-in, which may replace the player's progress at once.
    SDKAnalytics::I()
        .Track("LogIn_choose")
        .Add("LogInType", std::string(platform))
        .Add("Level_ID", Storage::MaxLevel() + 1)
        .Add("IsNew", Global::bFirstDay())
        .Send();
    (SdkLOGIN::instance().*login)();
  });
}

bool LoginPanel::IsNetworkReachability() {
  if (App().GetHost().Network() != Reachability::None) return true;
  SceneMgr::OpenWaiting(kOfflineWaitSeconds, 0, {WholeRun(), [] { Global::CreateTipDialog("Language133"); }});
  return false;
}

}  // namespace twinpath::LoginAndFireStore

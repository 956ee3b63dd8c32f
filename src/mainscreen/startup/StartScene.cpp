/*
 * Holds the player at the first screen until the terms are ticked, then logs in and opens the
 * loading screen. The answer is kept in storage under `kTermsKey`, so a returning player finds the
 * toggle as it was left.
 */
#include "mainscreen/startup/StartScene.h"

#include "engine/core/Log.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/storage/StorageMgr.h"
#include "playerdata/ads/NativeUtils.h"
#include "playerdata/identity/ForbidWordLibrary.h"
#include "playerdata/identity/IdentityTipDialog.h"

namespace twinpath {
namespace {

constexpr std::string_view kTermsKey = "termsAgree";

}  // namespace

void StartScene::Bind(Fields& fields) {
  fields.Required("startBtn", startBtn);
  fields.Required("termsBtn", termsBtn);
  fields.Required("privacyBtn", privacyBtn);
  fields.Required("toggleAgree", toggleAgree);
}

void StartScene::OnStart() {
  startBtn->onClick.Add(this, &StartScene::startGame);
  termsBtn->onClick.Add(this, &StartScene::termsBtnClick);
  privacyBtn->onClick.Add(this, &StartScene::privacyBtnClick);

  // Set before anyone listens: showing the stored answer is no new consent.
  toggleAgree->SetIsOn(StorageMgr::GetBool(kTermsKey));
  toggleAgree->onValueChanged.Add(this, &StartScene::SetAgreed);

  ForbidWordLibrary::I().InitWordLibrary("ForbidWords/default");
}

// Runs for ticking and for unticking alike, so a withdrawn consent is passed on and stored as
// well.
void StartScene::SetAgreed(bool agreed) {
  NativeUtils::ins().agreePrivacy(agreed);
  StorageMgr::SetBool(kTermsKey, agreed, false);
}

void StartScene::termsBtnClick() {
  Log::Info("termsBtnClick");
  SceneMgr::AddNode("Prefabs/IdentityPopTermsDialog");
}

void StartScene::privacyBtnClick() {
  Log::Info("privacyBtnClick");
  SceneMgr::AddNode("Prefabs/IdentityPopPrivacyDialog");
}

void StartScene::startGame() {
  // The toggle itself is asked at the moment of the tap. Without consent a hint appears and
  // neither the login nor the loading screen is reached.
  if (!toggleAgree->IsOn()) {
    IdentityTipDialog::Create("您需要勾选同意《用户协议》和《隐私政策》");
    return;
  }
  NativeUtils::ins().Login();
  SceneMgr::LoadScene("LoadingScene");
}

}  // namespace twinpath

/*
 * Checks the entered name and number on the device first, and asks the identity service only when
 * that check is in use. Both routes end in `setCardInfo`, which stores the person, marks them
 * verified and, for a minor, switches the identity state. The dialog closes only after that has
 * succeeded; after a failure it stays open for another try.
 */
#include "playerdata/identity/IdentityVerifyDialog.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/text/Unicode.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/loading/Helper.h"
#include "playerdata/identity/DBIdentity.h"
#include "playerdata/identity/ForbidWordLibrary.h"
#include "playerdata/identity/IdentityLocalVerify.h"
#include "playerdata/identity/IdentityManager.h"
#include "playerdata/identity/IdentityTipDialog.h"
#include "playerdata/identity/NetIdentityManager.h"

namespace twinpath {
namespace {

constexpr size_t kShortestName = 2;
constexpr float kSecondsUntilSpinner = 0.3f;

/// What keeps the entry from being verified; empty when nothing does.
std::string_view Objection(std::string_view name, std::string_view card) {
  // The tests run in order and the first that fails decides the one message shown. The results are
  // literals, so the views stay valid after the return.
  constexpr std::string_view kMismatch = "身份证号不匹配";
  if (!Util::Helper::IsNetworkReachability()) return "请检查网络连接";
  // The name is measured in decoded characters, not bytes: a single Chinese character takes three
  // bytes in UTF-8 and would otherwise pass as long enough.
  if (card.empty() || DecodeUtf8(name).size() < kShortestName) return "请输入姓名和身份证号";
  const bool isClean = ForbidWordLibrary::I().IsForbidden(name);
  if (!ForbidWordLibrary::IsChineseLetter(name) || !isClean) return kMismatch;
  switch (IdentityLocalVerify::Verify(card)) {
    case IdentityLocalVerify::Result::Malformed: return "请输入合法的身份证号";
    case IdentityLocalVerify::Result::WrongLength: return "身份证号长度不对";
    case IdentityLocalVerify::Result::Mismatch: return kMismatch;
    case IdentityLocalVerify::Result::Valid: break;
  }
  return {};
}

}  // namespace

void IdentityVerifyDialog::Bind(Fields& fields) {
  DialogShow::Bind(fields);
  fields.Required("inputName", inputName);
  fields.Required("inputNumber", inputNumber);
  BindClick(fields, "ClickBtnYes", this, &IdentityVerifyDialog::ClickBtnYes);
  BindClick(fields, "ClickBtnNo", this, &IdentityVerifyDialog::ClickBtnNo);
}

void IdentityVerifyDialog::ClickBtnYes() {
  // A further tap while an answer is awaited must not start a second request.
  if (IsClosing() || SceneMgr::pWaiting()) return;
  realName_ = inputName->Value();
  cardNum = inputNumber->Value();
  std::ranges::replace(cardNum, 'x', 'X');  // the one letter that a number may hold
  if (const std::string_view objection = Objection(realName_, cardNum); !objection.empty()) {
    IdentityTipDialog::Create(objection);
  } else if (!DBIdentity::I().canKeep(realName_, cardNum)) {
    // Nothing goes to the server that the device could not keep afterwards.
    IdentityTipDialog::Create("Identity.NotKept");
  } else if (NetIdentityManager::IsInUse()) {
    VerifyOnline();
  } else if (setCardInfo("local_pi")) {
    Close(func_close);
  }
}

void IdentityVerifyDialog::ClickBtnNo(MButton& button) {
  button.SetInteractable(false);
  App().Quit();
}

void IdentityVerifyDialog::VerifyOnline() {
  const auto onAnswer = [this](bool ok, const std::optional<std::string>& pi) {
    // This comes before either outcome, since `ClickBtnYes` ignores taps while the overlay is open
    // and the player could not try again.
    SceneMgr::CloseWaiting();
    if (!ok) {
      IdentityTipDialog::Create("验证失败");
      return;
    }
    // The id must be stored before the upload, which reads it back from `DBIdentity`.
    if (!setCardInfo(pi)) return;
    NetIdentityManager::LoginUpload(true);
    Close(func_close);
  };
  // The overlay opens before the request, because `Verify` can answer before it returns.
  SceneMgr::OpenWaiting(0, kSecondsUntilSpinner);
  NetIdentityManager::Verify(realName_, cardNum, {this, onAnswer});
}

bool IdentityVerifyDialog::setCardInfo(std::optional<std::string> pi) {
  // An empty result means that nothing was kept, which differs from a kept `false`, a minor.
  const std::optional<bool> isAdult = DBIdentity::I().setNameAndCard(realName_, cardNum);
  if (!isAdult) {
    IdentityTipDialog::Create("Identity.NotKept");
    return false;
  }
  DBIdentity::I().setVerify(true, std::move(pi));
  IdentityTipDialog::Create("验证成功");
  if (!*isAdult) IdentityManager::ins().changeState(IdentityState::Time);
  return true;
}

}  // namespace twinpath

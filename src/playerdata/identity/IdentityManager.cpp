/*
 * Decides at the start whether the player must be identified, and then counts a minor's play until
 * a limit ends it. `StartCheck` sends an unverified player to the dialogs, lets an adult play on,
 * and sets the state to `Time` for a minor. From then on `OnUpdate` adds the play time to
 * `DBIdentity` about once a second, and `checkTime` compares the record with the rules. Reaching a
 * limit shows a closing message and locks the count.
 */
#include "playerdata/identity/IdentityManager.h"

#include "engine/Application.h"
#include "engine/core/RunScoped.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Routine.h"
#include "framework/dialogs/SceneMgr.h"
#include "playerdata/cloud/GGameConfig.h"
#include "playerdata/identity/DBIdentity.h"
#include "playerdata/identity/IdentityDataManager.h"
#include "playerdata/identity/IdentityPopDialog.h"
#include "playerdata/identity/NetIdentityManager.h"

namespace twinpath {
namespace {

constexpr std::string_view kNightMessage =
    "您现在正处于《关于防止未成年沉迷网络游戏的通知》中所规定的无法享受游戏服务的时间内"
    "（每日22时至次日8时），请在其他时间登陆本游戏。";
constexpr std::string_view kWeekendLimitMessage =
    "根据《关于防止未成年沉迷网络游戏的通知》规定，"
    "您每日体验游戏的时间已达到上限3小时，请放松休息，次日再来。";

constexpr float kSecondsBetweenChecks = 1;
/// How long quitting may be held up so that the logout report can leave.
constexpr int kLogoutMilliseconds = 1500;

Ref<IdentityManager>& Instance() { return RunScoped<Ref<IdentityManager>>(); }

/// Why a minor may not play now; empty when they may.
std::string_view ReasonToStop(float playtime, DateTime now) {
  // Night comes first, so it is the reason given even when the day's time is also used up.
  if (!IdentityDataManager::IsGameTime(now)) return kNightMessage;
  if (!IdentityDataManager::IsTimeOver(playtime, now)) return {};
  return IdentityDataManager::IsWeekend(now) ? kWeekendLimitMessage : IdentityManager::kWeekdayLimitMessage;
}

}  // namespace

IdentityManager& IdentityManager::ins() { return *Instance(); }

void IdentityManager::OnCreate() {
  // The first instance stays; a later one removes its own node.
  if (Instance()) return GetNode().Destroy();
  Instance() = this;
}

void IdentityManager::OnStart() {
  // A duplicate must not run the check a second time.
  if (Instance() == this) StartCheck();
}

void IdentityManager::StartCheck() {
  // Stops any count from an earlier check, since the returns below leave the state as it is here.
  state = IdentityState::Lock;
  if (!GGameConfig::needIdentityVerify()) return;
  const IdentityData& player = DBIdentity::I().data();
  if (!player.isVerify) return showVerifyHintDialog();
  // Comes before the adult test, because adults' logins are reported too.
  if (NetIdentityManager::IsInUse()) ReportLogin();
  if (player.isAdult) return;
  // Must precede `checkTime`, which locks the state again if a limit has already been reached.
  state = IdentityState::Time;
  checkTime();
}

Routine IdentityManager::StartCheckLater() {
  co_await kNextFrame;
  StartCheck();
}

void IdentityManager::ReportLogin() {
  NetIdentityManager::LoginUpload(true);
  const IdentityData& player = DBIdentity::I().data();
  // A person's id is already on record, "local_pi" included, so there is nothing to ask for.
  if (!player.pi.value_or("").empty()) return;
  const auto keepPersonId = [](bool ok, const std::optional<std::string>& pi) {
    // A failed request leaves the player verified as before, still without an id.
    if (ok) DBIdentity::I().setVerify(true, pi);
  };
  NetIdentityManager::Verify(player.realName, player.identityCard, {this, keepPersonId});
}

void IdentityManager::OnUpdate(float seconds) {
  if (state != IdentityState::Time || DBIdentity::I().data().isAdult) return;
  playTimer += seconds;
  // Asks to be woken by the time the next second is full, even if nothing else needs a frame.
  App().WakeWithin(kSecondsBetweenChecks - playTimer);
  if (playTimer < kSecondsBetweenChecks) return;
  // Saves the whole amount, not just one second: frames of 0.4 seconds add up to 1.2, which is
  // stored before the timer returns to 0.
  DBIdentity::I().addTodayGameTime(std::exchange(playTimer, 0));
  checkTime();
}

void IdentityManager::checkTime() {
  const std::string_view reason = ReasonToStop(DBIdentity::I().data().todayGameTime, DateTime::Now());
  if (reason.empty()) return;
  showGameEndPop(reason);
  // Ends the counting, so `OnUpdate` does not check again while the message is up.
  state = IdentityState::Lock;
}

void IdentityManager::showGameEndPop(std::string_view msg) {
  // A second reason to stop, such as the channel's report of an age while the day's time is up, changes
  // nothing: the play is ending already.
  if (pop_) return;
  IdentityPopDialog* pop = IdentityPopDialog::Create(msg);
  // The limit holds even when it cannot be shown.
  if (!pop) return App().Quit();
  pop_ = pop;
  pop->func_callback_close = {this, [] { App().Quit(); }};
}

void IdentityManager::showVerifyHintDialog() {
  DialogShow* hint = SceneMgr::AddNode<DialogShow>("Prefabs/IdentityVerifyHintDialog");
  // Without the hint the player is still asked for the identity.
  if (!hint) return showVerifyDialog();
  hint->func_callback_close = {this, &IdentityManager::showVerifyDialog};
}

void IdentityManager::showVerifyDialog() { SceneMgr::AddNode("Prefabs/IdentityVerifyDialog"); }

void IdentityManager::OnAppQuit() {
  if (!NetIdentityManager::IsInUse() || !DBIdentity::I().data().isVerify) return;
  NetIdentityManager::LoginUpload(false);
  // The logout report has only just been queued, and quitting at once could cut it off.
  App().Http().Drain(kLogoutMilliseconds);
}

}  // namespace twinpath

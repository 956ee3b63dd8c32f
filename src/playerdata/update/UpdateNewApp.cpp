/*
 * Runs the check as a chain of callbacks: the version file is downloaded, parsed and compared, a
 * newer version is offered, and an accepted one is downloaded and passed to the installer. A timer
 * runs beside the first download and gives up if no usable file has been read by then;
 * ignoreTimeout tells it that the chain has taken over. A failed package download leads back to
 * the offer. FinishUpdateInstall may run twice, first through the timer and again after a late
 * version file.
 */
#include "playerdata/update/UpdateNewApp.h"

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/core/Files.h"
#include "engine/core/RunScoped.h"
#include "engine/data/Serial.h"
#include "engine/host/Host.h"
#include "engine/host/Installer.h"
#include "framework/loading/File.h"
#include "framework/logging/MDebug.h"
#include "framework/registry/Global.h"
#include "framework/tweens/TweenMgr.h"
#include "playerdata/cloud/GGameConfig.h"
#include "playerdata/update/AppVersion.h"
#include "playerdata/update/HttpCall.h"
#include "playerdata/update/UpdateDialog.h"
#include "playerdata/update/UpdateScene.h"

namespace twinpath {
namespace {

constexpr double kTimeoutSeconds = 5;
/// How long the loading screen waits for the version file.
constexpr float kWaitSeconds = 3;
constexpr std::uint64_t kLargestPackageBytes = 1 << 30;

}  // namespace

UpdateNewApp& UpdateNewApp::I() { return RunScoped<UpdateNewApp>(); }

UpdateNewApp::UpdateNewApp()
    : version(App().GetHost().Info().version),
      filePath(Util::File::GetPath("version.json")),
      apkPath(Util::File::GetPath("new.apk")),
      versionDownload_(HttpDownloadPatch::Patience::Total, HttpCall::kShortReplyBytes),
      packageDownload_(HttpDownloadPatch::Patience::WithoutProgress, kLargestPackageBytes) {}

void UpdateNewApp::StartCheck() {
  if (std::exchange(started_, true)) return;
  MDebug::Log("apkPath :" + apkPath.string());
  const std::string url = Global::gUpdateNewAppUrl();
  // Ends without GiveUp, because endCall_ is meant for failures and a check that is not wanted is
  // none.
  if (!GGameConfig::needCheckUpdate() || url.empty()) return FinishUpdateInstall();

  // The failure callback is empty, since the timer below ends the check anyway. The download may
  // take 5 seconds but the wait is 3, so a file that comes after 4 is still read and can bring up
  // the offer.
  versionDownload_.StartDownload(url, filePath, kTimeoutSeconds, {this, &UpdateNewApp::ReadVersionFile}, {});
  TweenMgr::DelayCall(kWaitSeconds, {this, [this] {
                                       if (!ignoreTimeout) GiveUp();
                                     }});
}

void UpdateNewApp::ReadVersionFile() {
  MDebug::Log("filePath :" + filePath.string());
  try {
    config = FromJson<VersionConfig>(Json::Parse(ReadWholeFile(filePath).value_or("")));
  } catch (const DataError& error) {
    // This return and the next leave ignoreTimeout false, so that the timer still ends the check.
    return MDebug::LogError(error.what());
  }
  if (config.version.empty() || config.pack.empty()) return;

  // Set before anything is shown: a timer that fired during the offer or the package download
  // would run GiveUp, which removes the download screen and reports the end.
  ignoreTimeout = true;
  if (!ParseAppVersion(config.version) || !ParseAppVersion(version)) return GiveUp();
  VersionComparison(config.version) ? ShowUpdateDialog(Offer::First) : FinishUpdateInstall();
}

bool UpdateNewApp::VersionComparison(std::string_view configVersion) const {
  MDebug::Log(fmt::format("configVersion:{}  version:{}", configVersion, version));
  // The arrays compare number by number, so 1.10 is newer than 1.9. An empty optional is less than
  // any version, so an unreadable app version would make every readable one look newer;
  // ReadVersionFile rules that out first.
  const bool isNewer = ParseAppVersion(configVersion) > ParseAppVersion(version);
  MDebug::Log(isNewer ? "configVersion > version" : "configVersion <= version");
  return isNewer;
}

void UpdateNewApp::ShowUpdateDialog(Offer offer) {
  // After a failed download the progress screen is still up, and DownloadPackage would add a
  // second one.
  RemoveDownloadScreen();
  // Both offers share these answers, so a player can retry a failed download as often as they
  // like.
  const auto onAnswer = [this](bool yes) {
    if (yes) return DownloadPackage();
    config.force ? App().Quit() : FinishUpdateInstall();
  };
  UpdateDialog* dialog = UpdateDialog::CreateUpdateDialog("Language163", true, {this, onAnswer},
                                                          offer == Offer::First ? "" : "重新下载");
  if (dialog) {
    if (config.force) dialog->SetNoButtonContent("Update.Quit");
  } else if (config.force) {
    // This version may not be played on, and there is no way to offer the new one: say so, and quit as a
    // declined update does.
    MDebug::LogError("A required update cannot be offered: its dialog is missing");
    Global::CreateTipDialog("Update.Required", false, {this, [](bool) { App().Quit(); }});
  } else {
    // An optional update that cannot be offered counts as declined.
    FinishUpdateInstall();
  }
}

void UpdateNewApp::DownloadPackage() {
  screen_ = UpdateScene::CreateUpdateScene();
  MDebug::Log("download patch: " + config.pack);
  // The 5 seconds limit only a stretch in which nothing arrives, because packageDownload_ was made
  // with WithoutProgress; a large package may take much longer in all.
  packageDownload_.StartDownload(
      config.pack, apkPath, kTimeoutSeconds, {this, &UpdateNewApp::OnPackageArrived},
      {this, [this] { ShowUpdateDialog(Offer::AfterFailedDownload); }}, {this, &UpdateNewApp::ShowProgress});
}

void UpdateNewApp::OnPackageArrived() {
  ShowProgress(1);  // a server that does not tell the length has reported none
  std::error_code error;
  // With an error code, is_regular_file gives false instead of throwing. If the installer takes
  // the package, the end is not reported here but by UpdateScene, when the player comes back or
  // leaves.
  if (!is_regular_file(apkPath, error) || !InstallNewApp(apkPath)) GiveUp();
}

bool UpdateNewApp::InstallNewApp(const std::filesystem::path& path) {
  MDebug::Log("begin install");
  const bool isTaken = App().GetHost().Service<Installer>().Install(path);
  if (!isTaken) MDebug::LogError("The installer did not take " + path.string());
  return isTaken;
}

void UpdateNewApp::ShowProgress(float share) {
  // CreateUpdateScene may have given null; the download then goes on without a display.
  if (screen_) screen_->AddProgressCur(share);
}

void UpdateNewApp::RemoveDownloadScreen() {
  if (screen_) screen_->GetNode().Destroy();
}

void UpdateNewApp::GiveUp() {
  RemoveDownloadScreen();
  FinishUpdateInstall();
  // Runs last, so that its handler finds the end already reported.
  endCall_();
}

void UpdateNewApp::FinishUpdateInstall() { Global::SetUpdateInstallEnd(true); }

}  // namespace twinpath

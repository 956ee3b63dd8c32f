#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "playerdata/update/HttpDownloadPatch.h"

namespace twinpath {

class UpdateScene;

/// The version server's "version.json".
struct VersionConfig {
  std::string version;
  /// The address of the new package.
  std::string pack;
  /// Declining the update quits the game.
  bool force = false;

  void Describe(auto&& field) {
    field("version", version);
    field("pack", pack);
    field("force", force);
  }
};

/// Looks for a newer version of the app, offers it, downloads it and hands it to the host's installer. Every
/// way through ends with `Global::UpdateInstallEnd`. It lasts the whole run, since a version file that comes
/// after the loading screen has stopped waiting is still offered.
class UpdateNewApp : public Object {
 public:
  static UpdateNewApp& I();
  UpdateNewApp();

  /// Runs after a check that ended by a failure.
  Callback<> endCall_;

  /// Only the first call of a run counts.
  void StartCheck();

 private:
  enum class Offer { First, AfterFailedDownload };

  void ReadVersionFile();
  /// Whether that version is newer than the app's. Both must be version numbers.
  bool VersionComparison(std::string_view configVersion) const;
  void ShowUpdateDialog(Offer offer);
  void DownloadPackage();
  void OnPackageArrived();
  bool InstallNewApp(const std::filesystem::path& path);
  void ShowProgress(float share);
  void RemoveDownloadScreen();
  void GiveUp();
  void FinishUpdateInstall();

  std::string version;
  std::filesystem::path filePath, apkPath;
  VersionConfig config;
  /// A complete version file has arrived, so the wait for it no longer ends the check.
  bool ignoreTimeout = false;
  bool started_ = false;
  HttpDownloadPatch versionDownload_, packageDownload_;
  Ref<UpdateScene> screen_;
};

}  // namespace twinpath

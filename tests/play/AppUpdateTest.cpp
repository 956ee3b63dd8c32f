/*
 * Checks how the game offers, downloads and installs a newer version, with a loopback server in
 * the place of the real one. Announce publishes the version file and AwaitOffer starts the game up
 * to the dialog, in that order, since the file is asked for during loading. The tests then
 * decline, accept or break the update. They check that loading goes on only where it may, which
 * Global::UpdateInstallEnd tells.
 */
#include "engine/host/Installer.h"
#include "framework/loading/File.h"
#include "framework/registry/Global.h"
#include "playerdata/update/AppVersion.h"
#include "support/GameTest.h"
#include "support/InstallService.h"
#include "support/LoopbackServer.h"

namespace twinpath {
namespace {

using Util::File::IsExistsByLoc;
using Util::File::ReadLocalText;

class AppUpdateTest : public GameTest {
 protected:
  AppUpdateTest() {
    // The members below are built before this body runs, so the server already has its address.
    Setting("needCheckUpdate", true);
    Setting("versionServer", server.Url());
    server.Serve("/pack", {.body = kPackage});
  }

  // The delay holds back the reply to the version file, not the package.
  void Announce(const std::string& version, bool force = false, double delay = 0) {
    const Json file = Json::Object({{"version", version}, {"pack", server.Url("/pack")}, {"force", force}});
    server.Serve("/version/version.json", {.body = file.Dump(), .delay = delay});
  }

  void AwaitOffer() {
    game().Set("termsAgree", 1);
    game().Tap("StartBtn");
    AwaitDialog(game(), "UpdateDialog");
  }

  void Answer(std::string_view button) {
    game().Tap(button);
    game().Wait(0.6f);
  }

  const std::string kPackage = "the bytes of a new version";
  LoopbackServer server;
};

TEST(AppVersionTest, ComparesNumbersPartByPart) {
  EXPECT_GT(ParseAppVersion("1.2.10"), ParseAppVersion("1.2.9"));
  EXPECT_GT(ParseAppVersion("2.0"), ParseAppVersion("1.9.9.9"));
  // Missing parts count as zero.
  EXPECT_EQ(ParseAppVersion("1.2.0"), ParseAppVersion("1.2"));
  // Two to four parts are accepted, so "7" has too few and "1.2.3.4.5" too many. The last number
  // is too large for a 32-bit integer.
  for (const char* text : {"", "7", "1.", "1.x", "1.-2", "1.2.3.4.5", "1.99999999999"}) {
    EXPECT_FALSE(ParseAppVersion(text)) << text;
  }
}

TEST_F(AppUpdateTest, NothingIsOfferedWithoutANewerVersion) {
  // All three are announced as forced, and still neither the running version nor a text that is no
  // version brings up the dialog.
  for (const char* version : {DesktopHost::Version(), "soon", ""}) {
    Announce(version, true);
    game().Restart();
    EnterMainScreen(game());
    EXPECT_FALSE(IsOpen("UpdateDialog")) << version;
  }
}

TEST_F(AppUpdateTest, TheLoadingScreenWaitsUntilTheOfferIsDeclined) {
  Announce("99.0");
  AwaitOffer();
  // Longer than loading would wait for a version file, so only the open offer can be holding the
  // screen.
  game().Wait(4);
  EXPECT_EQ(CurrentScreen(), "LoadingScene");
  game().Tap("No");
  AwaitScreen(game(), "MainScene");
  EXPECT_FALSE(IsExistsByLoc("new.apk"));
}

TEST_F(AppUpdateTest, DecliningAForcedUpdateQuits) {
  Announce("99.0", true);
  AwaitOffer();
  EXPECT_TRUE(IsTextVisible("Quit game"));
  Answer("No");
  EXPECT_TRUE(App().IsQuitting());
  EXPECT_FALSE(Global::UpdateInstallEnd());
}

TEST_F(AppUpdateTest, AForcedUpdateThatCannotBeOfferedStillStopsTheGame) {
  // Without its layout the update dialog cannot open. A forced update must then fall back to a tip
  // whose button quits, rather than let the game start.
  LoseLayout("Update/UpdateDialog");
  Announce("99.0", true);
  game().Set("termsAgree", 1);
  game().Tap("StartBtn");
  AwaitDialog(game(), "TipDialog");
  EXPECT_TRUE(IsTextVisible("can no longer be played"));
  game().Wait(4);
  EXPECT_EQ(CurrentScreen(), "LoadingScene");
  Answer("Yes");
  EXPECT_TRUE(App().IsQuitting());
  EXPECT_FALSE(Global::UpdateInstallEnd());
}

TEST_F(AppUpdateTest, AFailedDownloadIsRetriedAndASlowOneGoesToTheInstaller) {
  Announce("99.0");
  // The connection breaks after five bytes. Neither the package nor its partial file may stay
  // behind.
  server.Serve("/pack", {.body = kPackage, .cutAfter = 5});
  AwaitOffer();
  game().Tap("Yes");
  ASSERT_TRUE(game().WaitUntil([] { return IsTextVisible("Try again"); }));
  EXPECT_FALSE(IsOpen("UpdateScene"));
  EXPECT_FALSE(IsExistsByLoc("new.apk") || IsExistsByLoc("new.apk.temp"));

  // Longer than the time-out, and larger than an ordinary reply may be.
  const std::string large(9 << 20, 'p');
  // Four equal pieces come with pauses of 1.9 seconds, so the second one brings the progress to
  // 50%.
  server.Serve("/pack", {.body = large, .pieces = 4, .pause = 1.9});
  Answer("Yes");
  ASSERT_TRUE(game().WaitUntil([] { return IsTextVisible("Downloaded 50%"); }));
  game().Foreground();  // too early to be a return from the installer
  // A reference, so the wait below sees the host's list grow.
  const auto& opened = game().GetHost().OpenedUrls();
  ASSERT_TRUE(game().WaitUntil([&] { return !opened.empty(); }));
  EXPECT_THAT(opened, testing::ElementsAre("file://" + (dataFolder.Path() / "files").string()));
  // Compared inside EXPECT_TRUE, because EXPECT_EQ would print megabytes of text on a failure.
  EXPECT_TRUE(ReadLocalText("new.apk") == large);
  EXPECT_FALSE(Global::UpdateInstallEnd());

  // Leaving and coming back after the installer was opened counts as the return from it, and only
  // then does loading go on.
  game().Background();
  game().Foreground();
  AwaitScreen(game(), "MainScene");
  EXPECT_FALSE(IsOpen("UpdateScene"));
}

TEST_F(AppUpdateTest, APackageOnAnUnsafeAddressIsNotFetched) {
  // Written by hand, because Announce can only point at the server's own package.
  const Json file = Json::Object({{"version", "99.0"}, {"pack", "file:///etc/passwd"}});
  server.Serve("/version/version.json", {.body = file.Dump()});
  AwaitOffer();
  Answer("Yes");
  EXPECT_TRUE(IsTextVisible("Try again"));
  EXPECT_FALSE(IsExistsByLoc("new.apk"));
}

TEST_F(AppUpdateTest, TheGameGoesOnWhenTheInstallerRefuses) {
  struct RefusingInstaller : Installer {
    bool Install(const std::filesystem::path&) override { return false; }
  };
  // Must be in place before the game starts.
  InstallService<Installer, RefusingInstaller>(options);
  Announce("99.0");
  AwaitOffer();
  game().Tap("Yes");
  AwaitScreen(game(), "MainScene");
  EXPECT_FALSE(IsOpen("UpdateScene"));
}

TEST_F(AppUpdateTest, AVersionFileThatComesAfterTheWaitIsStillOffered) {
  // The reply takes two real seconds, while the steps below pass the game's whole wait almost at
  // once. The offer therefore comes after loading has gone on without it.
  Announce("99.0", false, 2);
  game().Set("termsAgree", 1);
  game().Tap("StartBtn");
  App().Step(0);
  App().Step(3.5f);  // the wait runs on the game's clock, and the server on the real one
  game().Step();
  EXPECT_TRUE(Global::UpdateInstallEnd());
  EXPECT_FALSE(IsOpen("UpdateDialog"));

  AwaitDialog(game(), "UpdateDialog");
  Answer("Yes");
  game().Tap("KeepPlaying");
  AwaitClosed(game(), "UpdateScene");
  // The package is stored whole although the player has closed the progress screen.
  EXPECT_EQ(ReadLocalText("new.apk"), kPackage);
}

}  // namespace
}  // namespace twinpath

/*
 * Plays the sign-in flow through the buttons of the player dialog and checks which save survives,
 * the device's or the account's. SignInTest covers sign-ins that reach no account, and MergeTest
 * puts a MemoryCloud with a saved account behind the same buttons. ExpectLocalWith states that the
 * game still plays from local storage, while ExpectAccountWith states that the screen and the
 * cloud show the same progress.
 */
#include "framework/dialogs/SceneMgr.h"
#include "playerdata/cloud/DBMgr.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/Storage.h"
#include "support/GameTest.h"
#include "support/LoggedEvents.h"
#include "support/MemoryCloud.h"

namespace twinpath {
namespace {

using testing::ElementsAre;

constexpr char kChoice[] = "LoginComparisonDialog";

class SignInTest : public GameTest {
 protected:
  // Starts from the main screen, so a test that signs in twice must first close the dialogs that
  // the last attempt left open.
  void SignIn() {
    game().Tap("Player");
    game().Tap("SignInBtn");
    game().Tap("GoogleBtn");
    game().Wait(1);
  }
  void ExpectLocalWith(int levelsPassed) {
    EXPECT_TRUE(DBMgr::I().bUseLocalStorage);
    EXPECT_EQ(Storage::MaxLevel(), levelsPassed);
    EXPECT_FALSE(SceneMgr::pWaiting());
  }
};

TEST_F(SignInTest, TheDesktopSaysThatItIsNotConnected) {
  StartAtMainScreen(game(), 3);
  SignIn();
  EXPECT_TRUE(IsTextVisible("Sign-in is not connected"));
  ExpectLocalWith(3);
  EXPECT_EQ(AnalyticsEvents("LogIn_choose").at(0)["LogInType"], "google");

  game().Tap("Yes");
  EXPECT_TRUE(IsTextVisible("ID:"));
  AwaitClosed(game(), "TipDialog");
  EXPECT_FALSE(game().FindControl("CopyBtn")) << "there is no ID to copy";
}

TEST_F(SignInTest, WithoutANetworkATipFollowsTheWait) {
  Setting("network", "offline");
  StartAtMainScreen(game(), 3);
  SignIn();
  // SignIn has waited one second, and the waiting sign is still up. ExpectLocalWith below checks
  // that it has gone once the tip is there.
  EXPECT_TRUE(SceneMgr::pWaiting());
  game().Wait(3);
  EXPECT_TRUE(IsTextVisible("There is no network"));
  ExpectLocalWith(3);
}

/// An account that has passed 40 levels.
class MergeTest : public SignInTest {
 protected:
  MergeTest() {
    // Only three documents exist at first. ExpectAccountWith later wants one for each record, so a
    // merge has to write the others as well.
    cloud.documents = {{"accounts", Json::Parse(R"({"uid":"uid-1"})")},
                       {"users", Json::Parse(R"({"maxlv":40})")},
                       {"backpacks", Json::Parse(R"({"prop":{"Money":9000}})")}};
  }
  void SignInWith(int levelsPassed) {
    StartAtMainScreen(game(), levelsPassed);
    SignIn();
  }
  void ExpectAccountWith(int levelsPassed, int gold) {
    game().Wait(1);
    EXPECT_THAT(OpenDialogs(), ElementsAre("UserDetailInfoDialog"));
    EXPECT_TRUE(game().FindControl("SignOutBtn"));
    // The text names the next level: 40 passed levels show as "Level 41".
    EXPECT_THAT(VisibleTexts(), testing::Contains("Level " + std::to_string(levelsPassed + 1)).Times(2));
    EXPECT_THAT(VisibleTexts(), testing::Contains(std::to_string(gold)).Times(2));
    EXPECT_THAT(VisibleTexts(), testing::Contains("Robin").Times(2));
    EXPECT_EQ(cloud.documents.size(), DB::All().size());
    EXPECT_EQ(cloud.documents["users"]["maxlv"], levelsPassed);
    EXPECT_EQ(cloud.documents["backpacks"]["prop"]["Money"], gold);
  }

  // Installed by a member initializer, which runs before the constructor body that fills it.
  MemoryCloud& cloud = MemoryCloud::Install(options);
};

TEST_F(MergeTest, AnEmptyAccountGetsTheDevicesProgress) {
  cloud.documents.clear();
  SignInWith(3);
  ExpectAccountWith(3, 500);
}

TEST_F(MergeTest, ANewPlayerGetsTheAccountsProgressUnasked) {
  SignInWith(0);
  ExpectAccountWith(40, 9000);
  game().Tap("CopyBtn");
  EXPECT_EQ(game().GetHost().Clipboard(), "ID:" + DBMgr::I().sUID());
  EXPECT_TRUE(IsTextVisible("Your ID has been copied."));
}

TEST_F(MergeTest, TheAccountIsPreselectedAndSigningOutStartsAfresh) {
  SignInWith(3);
  EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Level 41", "9000", "Robin"}));
  // While the choice is open, the device's progress has not been touched.
  EXPECT_EQ(Storage::MaxLevel(), 3);
  game().Tap("SureBtn");
  ExpectAccountWith(40, 9000);

  game().Tap("SignOutBtn");
  game().Tap("No");
  ExpectAccountWith(40, 9000);
  game().Tap("SignOutBtn");
  game().Tap("Yes");
  AwaitClosed(game(), "UserDetailInfoDialog");
  ExpectLocalWith(0);
  // Signing out resets the device to level 0 but must not carry that reset into the account.
  EXPECT_EQ(cloud.documents["users"]["maxlv"], 40);
}

TEST_F(MergeTest, ChoosingTheDeviceOverwritesTheAccount) {
  SignInWith(3);
  // The account is preselected, so the device's save has to be picked before confirming.
  game().Tap("Local");
  game().Tap("SureBtn");
  ExpectAccountWith(3, 500);
}

TEST_F(MergeTest, ClosingTheChoiceOrTheGameKeepsBothSaves) {
  SignInWith(3);
  game().Tap("CloseBtn");
  AwaitClosed(game(), kChoice);
  ExpectLocalWith(3);

  // This closes the dialog under the choice, because SignIn begins at the main screen.
  game().Tap("CloseBtn");
  SignIn();
  ASSERT_TRUE(IsOpen(kChoice));
  // Restarting with the choice still open must count as no decision.
  game().Restart();
  EnterMainScreen(game());
  ExpectLocalWith(3);
  EXPECT_EQ(cloud.documents["users"]["maxlv"], 40);
}

TEST_F(MergeTest, AnAccountThatCannotBeReadIsLeftAlone) {
  // One damaged document is enough to reject the whole account, even though the others can be
  // read.
  cloud.documents["starmaps"] = "damaged";
  const auto before = cloud.documents;
  StartAtMainScreen(game(), 3);
  // First the cloud answers with the damaged document, then it cannot be read at all. Both must
  // leave the device and the cloud as they were.
  for (const bool answers : {true, false}) {
    cloud.readable = answers;
    SignIn();
    EXPECT_TRUE(IsTextVisible("could not be read"));
    ExpectLocalWith(3);
    EXPECT_EQ(cloud.documents, before);
    game().Tap("Yes");
    game().Tap("CloseBtn");
  }
}

}  // namespace
}  // namespace twinpath

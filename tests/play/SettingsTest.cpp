/*
 * Drives the settings dialog and the name dialog as a player would and checks what is shown,
 * stored and sent. Several tests relaunch the game to prove that a choice was saved and not merely
 * applied. Values that the game reads at its start, such as a language file, the cloud or the mail
 * address, are put in place before the main screen is entered.
 */
#include "engine/net/Url.h"
#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/loading/File.h"
#include "playerdata/settings/SetNameDialog.h"
#include "support/GameTest.h"
#include "support/MemoryCloud.h"

namespace twinpath {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class SettingsTest : public GameTest {
 protected:
  void OpenSettings() {
    game().Tap("SetBtn");
    AwaitDialog(game(), "SettingDialog");
  }
  void CloseSettings() {
    game().Tap("CloseBtn");
    AwaitClosed(game(), "SettingDialog");
  }
  void Relaunch() {
    game().Restart();
    EnterMainScreen(game());
  }
};

TEST_F(SettingsTest, TheLanguageChangesAtOnceAndIsKept) {
  StartAtMainScreen(game(), 26);
  OpenSettings();
  // The folded list offers only the current language, so the other one can be tapped only after it
  // has been expanded. Choosing a language folds the list again.
  EXPECT_FALSE(game().FindControl("Content/ChineseSimplified"));
  game().Tap("ExpandBtn");
  game().Tap("Content/ChineseSimplified");
  game().Wait(0.2f);
  EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"设置", "第 27 关", "游客", "商店"}));
  EXPECT_FALSE(game().FindControl("Content/English"));

  Relaunch();
  EXPECT_TRUE(IsTextVisible("第 27 关"));
  OpenSettings();
  EXPECT_TRUE(game().FindControl("Content/ChineseSimplified"));
  // Chinese is current when the loop starts, so each of the three taps is a real change. The
  // stored value is read at once, without closing the dialog.
  for (const char* language : {"English", "ChineseSimplified", "English"}) {
    game().Tap("ExpandBtn");
    game().Tap(std::string("Content/") + language);
    EXPECT_EQ(game().Get("LanguageIdentify"), language);
  }
  EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Settings", "Level 27", "Guest"}));
}

TEST_F(SettingsTest, ADownloadedLanguageTableThatLacksKeysLeavesThemToTheShippedOne) {
  game();
  // The downloaded table holds a single key. Its text wins for that key, while the level label and
  // the settings title still come from the shipped table.
  Util::File::WriteFile("Language/Jsons/English.json", R"({"Home.Store": {"value": "Shop"}})");
  StartAtMainScreen(game(), 26);
  EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Shop", "Level 27"}));
  OpenSettings();
  EXPECT_TRUE(IsTextVisible("Settings"));
}

TEST_F(SettingsTest, MusicAndSoundAreKeptEvenIfTheDialogWasNeverClosed) {
  StartAtMainScreen(game(), 3);
  OpenSettings();
  game().Tap("MusicBtn");
  CloseSettings();
  Relaunch();
  EXPECT_FALSE(AudioMgr::I().IsMusicOn());
  EXPECT_TRUE(AudioMgr::I().IsSoundOn());

  OpenSettings();
  EXPECT_TRUE(game().FindNode("MusicBtn/Off"));
  EXPECT_FALSE(game().FindNode("SoundBtn/Off"));
  game().Tap("MusicBtn");
  game().Tap("SoundBtn");
  // This relaunch happens with the dialog still open, so the switches must have been saved when
  // tapped. The first half of the test closes the dialog before relaunching.
  Relaunch();
  EXPECT_TRUE(AudioMgr::I().IsMusicOn());
  EXPECT_FALSE(AudioMgr::I().IsSoundOn());
}

TEST_F(SettingsTest, OnlyTheSwitchThatChangedGoesToTheCloud) {
  // The cloud has to be part of the options before the game is entered.
  MemoryCloud& cloud = MemoryCloud::Install(options);
  cloud.signedIn = true;
  EnterMainScreen(game());
  OpenSettings();
  game().Wait(1);
  // Updates sent while signing in are dropped, so that only those caused by the switches are
  // counted.
  cloud.updates.clear();
  // Music is switched twice and ends where it began, so only the sound may appear in the update
  // sent after the dialog closes.
  for (const char* button : {"MusicBtn", "SoundBtn", "MusicBtn"}) game().Tap(button);
  CloseSettings();
  game().Wait(1);
  EXPECT_THAT(cloud.updates, ElementsAre(Json::Parse(R"({"bSound":false})")));
}

TEST_F(SettingsTest, TheBackKeyClosesTheHelpAndThenTheSettings) {
  StartAtMainScreen(game(), 3);
  OpenSettings();
  game().Tap("HowToPlayBtn");
  AwaitDialog(game(), "HelpDialog");
  game().Back();
  game().Wait(1);
  EXPECT_THAT(OpenDialogs(), ElementsAre("SettingDialog"));
  game().Back();
  game().Wait(1);
  EXPECT_THAT(OpenDialogs(), testing::IsEmpty());
}

TEST_F(SettingsTest, NoValueCanAddAHeaderToTheFeedbackMail) {
  // The address carries a question mark and an equals sign, which would start a header of their
  // own in a mailto link. They must arrive as %3F and %3D, leaving the subject and the body as the
  // only headers.
  Setting("feedbackMail", "team@example.com?bcc=x");
  StartAtMainScreen(game(), 3);
  OpenSettings();
  game().Tap("ContactBtn");
  ASSERT_EQ(game().GetHost().OpenedUrls().size(), 1);
  const std::string& address = game().GetHost().OpenedUrls()[0];
  EXPECT_THAT(address,
              testing::MatchesRegex("mailto:team@example.com%3Fbcc%3Dx\\?subject=[^&? ]+&body=[^&? ]+"));
  // The line breaks of the body must be percent-encoded too.
  EXPECT_THAT(address, HasSubstr(PercentEncode(":\n\n\n\n\nPlease keep the details below\n=========\n")));
}

TEST_F(SettingsTest, ANameIsShownAsTypedAndKept) {
  StartAtMainScreen(game(), 3);
  AddRequired<SetNameDialog>("Prefab/SetNameDialog").Show();
  // Confirming an empty name must keep the dialog open and store nothing.
  game().Tap("TrueBtn");
  game().Wait(1);
  ASSERT_TRUE(IsOpen("SetNameDialog"));
  EXPECT_TRUE(game().Get("User_LocalName").IsNull());

  game().Tap("NameInput");
  // A label that looked its text up in the language table would show the translation of this key
  // instead of the name.
  game().Type("Help.Title");  // also a language key
  game().Tap("TrueBtn");
  AwaitClosed(game(), "SetNameDialog");
  EXPECT_THAT(VisibleTexts(), Contains("Help.Title"));
  Relaunch();
  EXPECT_THAT(VisibleTexts(), Contains("Help.Title"));
}

}  // namespace
}  // namespace twinpath

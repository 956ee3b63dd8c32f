/*
 * Checks the identity form and the limits on a minor's play, first with the check made on the
 * device, then against a local server that stands in for the identity service. The helpers fill in
 * the form or write a ready record, and the tests read the saved record, the dialogs and the
 * requests sent. Settings and vaults are put in place before the game first runs. A verified
 * minor's play time is counted and saved until night or the day's limit ends the game, while an
 * adult is not counted.
 */
#include "engine/core/Files.h"
#include "engine/host/Vault.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/InputField.h"
#include "framework/registry/Global.h"
#include "playerdata/identity/DBIdentity.h"
#include "playerdata/identity/IdentityDataManager.h"
#include "playerdata/identity/IdentityManager.h"
#include "playerdata/identity/NetIdentityManager.h"
#include "support/GameTest.h"
#include "support/InstallService.h"
#include "support/LoopbackServer.h"
#include "support/WireTap.h"

namespace twinpath {
namespace {

using testing::HasSubstr;
using testing::Not;

// An invented name; no place has the region code 910000.
const std::string kName = "林小满";
// The eighth digits from the seventh on are the date of birth, here 17 May 1990, and the last
// character is a check on the others. The weighted sum of the first 17 digits is 233, which leaves
// 2 when divided by 11, and 2 is written as X.
const std::string kAdult = "91000019900517003X";
const std::string kMinor = "910000201409020011";
const std::string kForm = "IdentityVerifyDialog";
const std::string kEnd = "IdentityPopDialog";

/// A device that cannot keep a key.
class NoVault final : public Vault {
 public:
  std::optional<std::string> Seal(std::string_view) override { return std::nullopt; }
  std::optional<std::string> Unseal(std::string_view) override { return std::nullopt; }
};

/// Seals by marking the text, and counts its seals.
class CountingVault final : public Vault {
 public:
  std::optional<std::string> Seal(std::string_view plain) override {
    ++seals;
    return "box:" + std::string(plain);
  }
  std::optional<std::string> Unseal(std::string_view sealed) override {
    if (!sealed.starts_with("box:")) return std::nullopt;
    return std::string(sealed.substr(4));
  }

  int seals = 0;
};

class IdentityTest : public GameTest {
 protected:
  IdentityTest() { Setting("needIdentityVerify", true); }

  void OpenForm() {
    game().Tap("Continue");
    AwaitDialog(game(), kForm);
  }

  void Submit(const std::string& name, const std::string& number) {
    // A refused entry leaves its text in the form, so each field is emptied before the new text is
    // typed.
    for (const auto& [field, text] : {std::pair("Name/Input", name), std::pair("Number/Input", number)}) {
      game().FindNode(field)->Get<InputField>().SetText("");
      game().Tap(field);
      game().Type(text);
    }
    game().Tap("Verify");
  }

  void ExpectToast(std::string_view text) {
    // Waiting for the message to close keeps the next check from taking an old message for a new
    // one, as when two entries in a row are refused for the same reason.
    EXPECT_TRUE(game().WaitUntil([text] { return IsTextVisible(text); }, 5)) << text;
    AwaitClosed(game(), "IdentityTipDialog");
  }

  void Pass(const std::string& number) {
    Submit(kName, number);
    ExpectToast("You are verified");
    EXPECT_FALSE(IsOpen(kForm));
  }

  /// Launches at `now` for a verified minor who has played that long on that day of the year.
  void LaunchMinor(DateTime now, int dayOfYear, int seconds) {
    game().SetClock(now);
    game().Restart();
    // Written after the restart, into the running game, which then gets half a second to act on
    // it. The name and number go in unsealed and there is no pi, and some tests depend on each of
    // these.
    game().Set(DBIdentity::KEY, Json::Object({{"isVerify", true},
                                              {"realName", kName},
                                              {"identityCard", kMinor},
                                              {"todayGameTime", seconds},
                                              {"dayOfYear", dayOfYear}}));
    game().Wait(0.5f);
  }

  Json Stored() { return Json::Parse(game().Get(DBIdentity::KEY).AsString()); }
};

TEST_F(IdentityTest, TheFormCannotBeDismissedAndDecliningQuits) {
  AwaitDialog(game(), "IdentityVerifyHintDialog");
  game().Back();
  AwaitDialog(game(), kForm);
  game().Back();
  game().Tap(Vec2(10, 10));
  game().Wait(1);
  EXPECT_TRUE(IsOpen(kForm));
  EXPECT_FALSE(game().FindControl("StartBtn"));
  game().Tap("Decline");
  EXPECT_TRUE(App().IsQuitting());
}

TEST_F(IdentityTest, EachFaultyEntryIsRefusedWithItsReason) {
  OpenForm();
  // The fourth and last numbers show the difference between reasons: one is no identity number at
  // all, the other has the right length, but its last character should be X and is 1. A missing
  // number gets the same answer as a name of one character.
  for (const auto& [name, number, reason] : std::vector<std::array<std::string, 3>>{
           {"林", kAdult, "enter your name"},
           {kName, "", "enter your name"},
           {"林·满", kAdult, "do not match"},
           {"管理员", kAdult, "do not match"},
           {kName, "12345", "a valid identity number"},
           {kName, "9100009005170031", "wrong length"},
           {kName, "910000199005170031", "do not match"},
       }) {
    Submit(name, number);
    ExpectToast(reason);
  }
  EXPECT_EQ(Stored()["isVerify"], false);
}

TEST_F(IdentityTest, AnAdultIsAskedOnceAndNeverCounted) {
  OpenForm();
  // A small x is accepted, and the record must give it back as the capital X of kAdult.
  Pass("91000019900517003x");
  game().SetClock(DateTime(2026, 3, 4, 23));
  game().Restart();
  EnterMainScreen(game());
  game().Wait(2);
  EXPECT_FALSE(IsOpen(kEnd));
  EXPECT_EQ(Stored()["todayGameTime"].AsFloat(), 0);
  EXPECT_EQ(Stored()["pi"], "local_pi");
  EXPECT_EQ(DBIdentity::I().data().realName, kName);
  EXPECT_EQ(DBIdentity::I().data().identityCard, kAdult);
  EXPECT_THAT(Stored().Dump(), testing::AllOf(Not(HasSubstr(kName)), Not(HasSubstr(kAdult))));
}

TEST_F(IdentityTest, AMinorIsCountedAndStoppedAtNightAboveAllElse) {
  OpenForm();
  Pass(kMinor);
  EXPECT_GE(Stored()["todayGameTime"].AsFloat(), 1);
  // Three seconds before 22:00, so the game must still be open after 2.5 of them.
  game().SetClock(DateTime(2026, 3, 4, 21, 59, 57));
  game().Wait(2.5f);
  EXPECT_FALSE(IsOpen(kEnd));
  AwaitDialog(game(), kEnd);
  EXPECT_TRUE(IsTextVisible("between 22:00 and 08:00"));

  Global::CreateTipDialog("A later dialog");
  // Once play has ended the count must stand still. The single control left shows that the dialog
  // opened later does not cover the end of play or take its taps.
  const Json counted = Stored()["todayGameTime"];
  game().Wait(2);
  EXPECT_EQ(Stored()["todayGameTime"], counted);
  ASSERT_EQ(game().Controls().size(), 1u);
  game().Back();
  EXPECT_FALSE(App().GetInput().BackPressed());
  EXPECT_TRUE(game().WaitUntil([] { return App().IsQuitting(); }));
}

TEST_F(IdentityTest, AMinorIsStoppedAtEachDaysLimit) {
  for (const auto& [day, dayOfYear, limit, text] :
       {std::tuple(6, 65, 5400, "limit of 1.5 hours"),  // a Friday
        std::tuple(7, 66, 10800, "limit of 3 hours"), std::tuple(8, 67, 10800, "limit of 3 hours")}) {
    // Starts one second below the limit, for example at 5399 of the 5400 seconds of a Friday, so
    // the end comes within the next second. The restart shows that the time used is kept: the
    // first frame ends play again.
    LaunchMinor(DateTime(2026, 3, day, 8), dayOfYear, limit - 1);
    EXPECT_FALSE(IsOpen(kEnd)) << day;
    game().Wait(1);
    EXPECT_TRUE(IsTextVisible(text)) << day;
    game().Restart();
    game().Step();
    EXPECT_TRUE(IsOpen(kEnd)) << day;
  }
  LaunchMinor(DateTime(2026, 3, 9, 7, 59), 67, 0);
  EXPECT_TRUE(IsTextVisible("between 22:00 and 08:00"));
  // 9 March is day 68 of the year, so the three hours saved for day 67 belong to yesterday and
  // must not count. A minute before 08:00 it was still night.
  LaunchMinor(DateTime(2026, 3, 9, 8), 67, 10800);
  EXPECT_FALSE(IsOpen(kEnd));
}

TEST_F(IdentityTest, APlainRecordIsSealedAndADamagedOneAsksAgain) {
  LaunchMinor(DateTime(2026, 3, 4, 12), 63, 10);
  EXPECT_EQ(DBIdentity::I().data().identityCard, kMinor);

  game().Restart();
  // Looks through the whole data folder, so a plain copy of the number in some other file would be
  // found too.
  for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
    EXPECT_THAT(ReadWholeFile(file).value_or(""), Not(HasSubstr(kMinor))) << file;
  }
  game().Set(DBIdentity::KEY, R"({"isVerify": true, "realName": )");
  EXPECT_NO_THROW(OpenForm());
}

TEST_F(IdentityTest, TheFormNeedsANetwork) {
  Setting("network", "offline");
  OpenForm();
  Submit(kName, kAdult);
  ExpectToast("network connection");
}

TEST_F(IdentityTest, TheChannelReportsAnAgeOrEndsThePlay) {
  Setting("needIdentityVerify", false);
  options.now = DateTime(2026, 3, 4, 23);
  // The age decides at 18: at 17 the night rule applies, while 18, a missing age or one that is
  // not a number leaves the player alone. Of the two failures, only the one with exit ends play.
  for (const auto& [message, shown] : std::map<std::string, std::string>{
           {"login|succ|17", "between 22:00 and 08:00"},
           {"login|succ|18", ""},
           {"login|succ|young", ""},
           {"login|succ", ""},
           {"login|fail|retry", ""},
           {"login|fail|exit", "limit of 1.5 hours"},
       }) {
    game().Restart();
    game().Step();
    App().SendMessage("NativeBridge", "sdkCall", message);
    game().Wait(1.5f);
    EXPECT_EQ(IsOpen(kEnd), !shown.empty()) << message;
    EXPECT_TRUE(IsTextVisible(shown)) << message;
  }
}

TEST_F(IdentityTest, TheEndOfPlayIsShownOnceWhateverElseReportsIt) {
  LaunchMinor(DateTime(2026, 3, 4, 23), 63, 0);
  AwaitDialog(game(), kEnd);
  // The channel reports the age of a minor, so the time is counted again, and still it is night.
  App().SendMessage("NativeBridge", "sdkCall", "login|succ|12");
  App().SendMessage("NativeBridge", "sdkCall", "login|fail|exit");
  game().Wait(2.5f);
  EXPECT_EQ(std::ranges::count(OpenDialogs(), kEnd), 1);
}

class IdentityServiceTest : public IdentityTest {
 protected:
  IdentityServiceTest() {
    Setting("isIdentityNetVerify", true);
    Setting("identityServer", server.Url());
    Setting("bizId", "TestBiz001");
    Reply(R"({"code": 0, "message": "ok", "data": {"result": 1, "pi": "person-7"}})");
  }

  void Reply(std::string body, int status = 200) {
    server.Serve("/api/identity", {.body = std::move(body), .status = status});
  }

  void AwaitReplies() {
    // Without this wait a test could look at the record or the requests while a reply is still on
    // its way.
    game().WaitUntil([] { return !App().Http().Busy(); });
  }

  LoopbackServer server;
};

TEST_F(IdentityServiceTest, SpeaksTheProtocolFromVerifyingToLoggingOut) {
  OpenForm();
  Pass(kAdult);
  AwaitReplies();
  const std::string device = game().GetHost().Info().deviceId;
  // The restart logs the player out at this time. Read as UTC, 13:00:00 is 1772629200 in Unix
  // seconds, so the expected ot of 1772629201 shows that the 0.6 is not cut off.
  game().SetClock(DateTime(2026, 3, 4, 13).AddSeconds(0.6));
  game().Restart();

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  for (const auto& request : requests) {
    EXPECT_EQ(request.method + " " + request.target, "POST /api/identity");
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
    EXPECT_EQ(request.headers.at("platformServerId"), "identity");
    EXPECT_EQ(request.headers.at("action"),
              &request == &requests[0] ? "nppaAuthentication" : "loginEventUpload");
  }
  EXPECT_EQ(NetIdentityManager::getMd5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  const std::string userId = std::to_string(IdentityDataManager::getUserId(device));
  // The body is compared as text, so the order of the fields counts as well. The ai field is the
  // MD5 of the package name, bizId and userId joined without separators.
  EXPECT_EQ(requests[0].body, R"({"userId":)" + userId + R"(,"realName":")" + kName +
                                  R"(","identityCard":")" + kAdult + R"(","bizId":"TestBiz001","ai":")" +
                                  NetIdentityManager::getMd5("org.twinpath.gameTestBiz001" + userId) + "\"}");
  EXPECT_THAT(requests[1].body, testing::AllOf(HasSubstr(R"("bt":1,)"), HasSubstr("person-7")));
  EXPECT_EQ(requests[2].body,
            R"({"eventData":[{"bizId":"TestBiz001","si":"0","bt":0,"ot":1772629201,"ct":0,"di":")" + device +
                R"(","pi":"person-7"}]})");
}

TEST_F(IdentityServiceTest, OnlyAClearYesVerifiesAndNothingPersonalIsLogged) {
  options.host.verbose = true;
  testing::internal::CaptureStderr();
  OpenForm();
  // Each answer lacks one thing that a yes needs: a result of 1, a code of 0, any data, readable
  // JSON or a good status.
  for (const auto& [body, status] : std::map<std::string, int>{
           {R"({"code": 0, "data": {"result": 0}})", 200},
           {R"({"code": 1, "data": {"result": 1}})", 200},
           {R"({"code": 0})", 200},
           {"\"no such person: " + kName + kMinor, 200},
           {"no such person: " + kName + kMinor, 400},
       }) {
    Reply(body, status);
    Submit(kName, kMinor);
    ExpectToast("Verification failed");
    EXPECT_EQ(Stored()["isVerify"], false) << body;
  }
  Reply(R"({"code": 0, "data": {"result": 1, "pi": "person-8"}})");
  Pass(kMinor);
  EXPECT_GE(Stored()["todayGameTime"].AsFloat(), 1);
  const std::string log = testing::internal::GetCapturedStderr();
  // The path must be in the log, or an empty log would pass. Looking for the date of birth alone
  // also catches a number that was logged in part.
  EXPECT_THAT(log,
              testing::AllOf(HasSubstr("/api/identity"), Not(HasSubstr(kName)), Not(HasSubstr("20140902"))));
}

TEST_F(IdentityServiceTest, APlayerWithoutAPersonIdIsVerifiedAgainAtTheStart) {
  // The record says verified but has no pi, so the start sends the name and number again. The play
  // event sent with a null pi shows that play was reported before the answer came.
  LaunchMinor(DateTime(2026, 3, 4, 12), 63, 0);
  AwaitReplies();
  EXPECT_EQ(Stored()["pi"], "person-7");
  std::string sent;
  for (const auto& request : server.Requests()) sent += request.body;
  EXPECT_THAT(sent, testing::AllOf(HasSubstr(R"("pi":null)"), HasSubstr(kMinor)));
}

TEST_F(IdentityServiceTest, WhatCannotBeSealedLeavesThePlayerUnverifiedAndIsNeverSent) {
  InstallService<Vault, NoVault>(options);
  OpenForm();
  Submit(kName, kAdult);
  ExpectToast("not verified");
  EXPECT_TRUE(IsOpen(kForm));
  EXPECT_EQ(Stored()["isVerify"], false);
  AwaitReplies();
  EXPECT_TRUE(server.Requests().empty()) << "the form sent what it could not keep";

  // A record whose sealed name and number no longer open.
  game().Restart();
  // This vault opens nothing, so in spite of isVerify the form has to come back.
  game().Set(DBIdentity::KEY, Json::Object({{"isVerify", true},
                                            {"realName", "sealed:bm8="},
                                            {"identityCard", "sealed:bm8="},
                                            {"dayOfYear", 63}}));
  OpenForm();
  AwaitReplies();
  EXPECT_TRUE(server.Requests().empty()) << "the start verified again what no longer opens";
}

TEST_F(IdentityServiceTest, TheNameAndNumberAreSealedOnceForTheirWholeCheck) {
  const CountingVault& vault = InstallService<Vault, CountingVault>(options);
  OpenForm();
  Pass(kMinor);
  AwaitReplies();
  game().Wait(2);  // a minor's play time is saved every second
  // One seal for the name and one for the number. The saves made each second have to reuse the
  // sealed text, or the count would grow with the play time.
  EXPECT_EQ(vault.seals, 2);
  EXPECT_EQ(Stored()["realName"], "sealed:box:" + kName);
}

TEST_F(IdentityServiceTest, ItsOwnHeadersComeInOrder) {
  const WireTap tap;
  Setting("identityServer", tap.Url());
  game().Step();
  // Called directly, with a callback that ignores the result, because the request head is what is
  // checked here.
  NetIdentityManager::Verify(kName, kAdult, {&IdentityManager::ins(), [](bool, const auto&) {}});
  EXPECT_THAT(tap.ReadHead(App().Http()), HasSubstr("\r\nContent-Type: application/json\r\n"
                                                    "platformServerId: identity\r\n"
                                                    "action: nppaAuthentication\r\n"));
}

TEST_F(IdentityServiceTest, WithoutAServerTheCheckOnTheDeviceDecides) {
  Setting("identityServer", "");
  OpenForm();
  Submit(kName, "910000199005170031");
  ExpectToast("do not match");
  Pass(kMinor);
  // The network check is still switched on by the fixture, yet the record gets the same pi as one
  // checked on the device.
  EXPECT_EQ(Stored()["pi"], "local_pi");
  EXPECT_GE(Stored()["todayGameTime"].AsFloat(), 1);
}

}  // namespace
}  // namespace twinpath

/*
 * Checks notifications from two sides. The first tests run the whole game and look at what it
 * leaves pending with its host when it goes to the background and comes back. The last ones drive
 * DesktopNotifications alone, handing it the time through DeliverDue, so no real clock decides
 * what is due.
 */
#include <thread>

#include "desktop/DesktopNotifications.h"
#include "engine/data/Serial.h"
#include "framework/localisation/Lang.h"
#include "framework/localisation/LanguageManager.h"
#include "framework/registry/Global.h"
#include "playerdata/notifications/NotificationCfg.h"
#include "support/GameTest.h"
#include "support/InstallService.h"
#include "support/LoggedEvents.h"

namespace twinpath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NotificationsTest : public GameTest {
 protected:
  const std::vector<Notification>& Pending() { return game().GetHost().Notifications().Pending(); }
};

TEST_F(NotificationsTest, AreScheduledOnPauseAndCancelledOnResume) {
  StartAtMainScreen(game(), 3);
  // The second round shows that pausing again schedules a fresh set: the count is 3 once more, not
  // 6.
  for (int round = 0; round < 2; ++round) {
    EXPECT_THAT(Pending(), IsEmpty());
    game().Background();
    EXPECT_EQ(Pending().size(), 3);
    game().Foreground();
    game().Wait(0.1f);
  }
  EXPECT_THAT(Pending(), IsEmpty());

  for (const char* language : {"English", "ChineseSimplified"}) {
    LanguageManager::Instance().SetLanguage(language);
    for (const NotificationMessageCfg& row : NotificationMessageCfg::nmlist()) {
      for (const std::string& text :
           {Lang::Get(std::stoi(row.titleLang)), Lang::Get(std::stoi(row.messageLang))})
        EXPECT_THAT(text, testing::Not(testing::StartsWith("CFG NO ID")));
    }
    EXPECT_EQ(Lang::IsNowChinese(), language != std::string("English"));
  }
}

TEST_F(NotificationsTest, EachKindOfRowHasItsTime) {
  options.now = {2026, 3, 4, 19};
  StartAtMainScreen(game(), 3);
  // startTime counts minutes. In a repeating row they run from midnight: 1200 is 20:00, still
  // ahead at 19:01, while 1080 is 18:00, already past and so moved to the next day. Without a
  // repeat they run from the pause: 90 gives 20:31. Row 3 equals row 1 in its times, yet is
  // expected once, 1000 seconds after the pause. Row 4 has a past date and row 5 group 99; neither
  // is scheduled.
  Global::ltNotifications() = FromJson<std::vector<NotificationCfg>>(Json::Parse(R"([
    {"id": 1, "groupId": 1, "isRepeat": true, "startTime": 1200, "bg": "https://example.com/a.png"},
    {"id": 2, "groupId": 1, "isRepeat": true, "startTime": 1080},
    {"id": 3, "groupId": 1, "isRepeat": true, "startTime": 1200},
    {"id": 4, "groupId": 1, "date": "2026-03-01T10:00:00"},
    {"id": 5, "groupId": 99, "startTime": 5},
    {"id": 6, "groupId": 1, "date": "2026-12-24T18:00:00"},
    {"id": 7, "groupId": 1, "startTime": 90}])"));
  game().SetClock({2026, 3, 4, 19, 1});
  game().Background();

  std::vector<std::string> times;
  for (const Notification& next : Pending()) {
    times.push_back(std::to_string(next.id) + (next.repeatsDaily ? " from " : " at ") +
                    next.deliveryTime.ToString());
  }
  ASSERT_THAT(times,
              ElementsAre("1 from 2026/3/4 20:00:00", "2 from 2026/3/5 18:00:00", "3 at 2026/3/4 19:17:40",
                          "6 at 2026/12/24 18:00:00", "7 at 2026/3/4 20:31:00"));
  // The version is the minute of the pause, two digits each for year, month, day, hour and minute.
  EXPECT_EQ(Pending()[0].largeIcon, "https://example.com/a.png?version=2603041901");
  EXPECT_EQ(Pending()[1].largeIcon, "_no");
}

TEST_F(NotificationsTest, AStartThroughOneIsReportedAsPush) {
  struct Phone : NotificationService {
    void RegisterChannel(const NotificationChannel&) override {}
    std::optional<Notification> Create() override { return std::nullopt; }
    // Create gives out nothing, so a call of Schedule would mean that the game made up a
    // notification itself.
    void Schedule(Notification) override { ADD_FAILURE() << "none was given out"; }
    void CancelAll() override {}
    std::optional<int> LastAnswered() const override { return answered; }
    std::optional<int> answered = 2;
  };
  Phone& phone = InstallService<NotificationService, Phone>(options);
  EnterMainScreen(game());
  EXPECT_EQ(AnalyticsEvents("Start_Login").back()["LogType"], "push");
  phone.answered.reset();
  game().Restart();
  EnterMainScreen(game());
  EXPECT_EQ(AnalyticsEvents("Start_Login").back()["LogType"], "app");
}

Notification Reminder(DateTime time, bool daily) {
  Notification reminder;
  // A leading dash, a shell substitution and markup: each would show in the output if a text were
  // read as an option, run by a shell or passed on unescaped.
  reminder.title = "-u $(date)";
  reminder.body = "<b>a; b</b>";
  reminder.deliveryTime = time;
  reminder.repeatsDaily = daily;
  return reminder;
}

TEST(DesktopNotificationsTest, TextsReachTheProgramAsPlainArguments) {
  const TempFolder folder;
  const std::filesystem::path program = folder / "notify";
  // The output gets its final name only when complete, so the loop below can't read half of it.
  folder.Write("notify", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.out\"\n");
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);

  DesktopNotifications desktop("Twinpath", "icon.png", program);
  desktop.Schedule(Reminder({2026, 3, 4, 20}, false));
  // A minute early it stays pending; at exactly its time it goes.
  desktop.DeliverDue({2026, 3, 4, 19, 59});
  EXPECT_EQ(desktop.Pending().size(), 1);
  desktop.DeliverDue({2026, 3, 4, 20});
  EXPECT_THAT(desktop.Pending(), IsEmpty());

  const std::filesystem::path output = folder / "notify.out";
  // Allows up to ten seconds for a program still running after DeliverDue returns.
  for (int i = 0; i < 1000 && !exists(output); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(folder.Read("notify.out"),
            "--app-name=Twinpath|--icon=icon.png|--|-u $(date)|&lt;b&gt;a; b&lt;/b&gt;|");
}

TEST(DesktopNotificationsTest, ADailyOneGoesOnAfterALongSleepAndWithoutTheProgram) {
  DesktopNotifications desktop("Twinpath", "icon.png", "/no/such/program");
  desktop.Schedule(Reminder({2026, 3, 4, 20}, true));
  // Five days late, it moves to the next 20:00 still ahead, not to 5 March, and the failed launch
  // doesn't remove it.
  desktop.DeliverDue({2026, 3, 9, 20, 5});
  ASSERT_EQ(desktop.Pending().size(), 1);
  EXPECT_EQ(desktop.Pending()[0].deliveryTime, DateTime(2026, 3, 10, 20));
}

}  // namespace
}  // namespace twinpath

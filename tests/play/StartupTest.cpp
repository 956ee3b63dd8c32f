/*
 * Starts the game as a new player, on later days and with faulty settings, and checks what each
 * start shows, stores or refuses. The clock is set before a restart, because the start itself
 * decides whether a new day has begun.
 */
#include "app/SettingsFile.h"
#include "desktop/Folders.h"
#include "framework/registry/Global.h"
#include "support/GameTest.h"
#include "support/LoggedEvents.h"

namespace twinpath {
namespace {

using StartupTest = GameTest;

TEST_F(StartupTest, ANewPlayerAgreesOnceAndReachesTheMainScreen) {
  game().Tap("StartBtn");
  EXPECT_TRUE(IsTextVisible("Please tick the box"));
  EXPECT_EQ(CurrentScreen(), "StartScene");

  game().Tap("Agree");
  // The restart proves that the agreement was stored: the next tap on the start button goes
  // through without ticking the box again.
  game().Restart();
  game().Tap("StartBtn");
  std::set<std::string> shown;
  // The progress text is replaced as loading goes on, so the texts are collected at each check of
  // the wait and examined afterwards.
  game().WaitUntil([&] {
    for (const std::string& text : VisibleTexts()) shown.insert(text);
    return CurrentScreen() == "MainScene";
  });
  EXPECT_TRUE(shown.contains("Loading 9%") && shown.contains("Loading 100%"));
  AwaitScreen(game(), "MainScene");
  EXPECT_TRUE(IsTextVisible("Level 1"));

  game().Back();
  game().Tap("QuitGameDialog/Panel/Yes");
  EXPECT_TRUE(game().WaitUntil([] { return App().IsQuitting(); }));
}

TEST_F(StartupTest, AllowancesComeBackAtTheFirstStartOfADay) {
  const auto startAt = [&](DateTime when) {
    game().SetClock(when);
    game().Restart();
    EnterMainScreen(game());
  };
  startAt({2026, 3, 4, 23, 50});
  game().Set("WatchAdvHint", 1);
  game().Set("others.wadMagicStick", 1);

  startAt({2026, 3, 4, 23, 59});
  // Nine minutes later it is still the same day, so the used allowance stays at 1. One second past
  // midnight it is back at 5, while the other counter keeps its value.
  EXPECT_EQ(game().Get("WatchAdvHint"), 1);
  EXPECT_TRUE(Global::bFirstDay());

  startAt({2026, 3, 5, 0, 0, 1});
  EXPECT_EQ(game().Get("WatchAdvHint"), 5);
  EXPECT_EQ(game().Get("others.wadMagicStick"), 1);
  EXPECT_FALSE(Global::bFirstDay());

  startAt({2026, 3, 5, 8});
  startAt({2026, 3, 5, 9});
  EXPECT_EQ(game().Get("LoginGame3Count"), 4);
  EXPECT_EQ(std::ranges::count(AttributionEventNames(), "LoginDaily_Three"), 1);
  for (const char* event : {"Start_Login", "Start_Begin_Game"}) {
    std::vector<bool> isNew;
    for (const Json& properties : AnalyticsEvents(event)) isNew.push_back(properties["IsNew"] == true);
    // The two starts on the first day count as new and the three on the next day do not.
    EXPECT_THAT(isNew, testing::ElementsAre(true, true, false, false, false)) << event;
  }
}

TEST_F(StartupTest, AFaultySettingsFileIsRefusedWithItsName) {
  // The texts cover broken JSON, a list in place of an object, values that do not fit and an
  // unknown key.
  for (const char* text :
       {"{", "[]", R"({"bannerAds": "yes"})", R"({"banner": true})", R"({"network": "on"})"}) {
    dataFolder.Write("mine.json", text);
    EXPECT_THAT([&] { ReadSettings(Folders::Assets(), dataFolder / "mine.json"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("mine.json")))
        << text;
  }
}

}  // namespace
}  // namespace twinpath

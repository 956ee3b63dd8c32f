/*
 * Plays challenges from the map: levels are won one after another, a chest pays at the end, and a
 * hell map can follow until the period runs out. ChallengeSave sets the progress that a test
 * starts from, Enter and WinAndReturn go into a level and back, and CollectChest takes the reward.
 * The tests read the outcome from the shared ChallengeMgr through Mgr(). Ads are scripted and the
 * clock can be set, so videos and period ends come when a test wants them.
 */
#include "drive/ChallengeSave.h"
#include "drive/Playthrough.h"
#include "engine/ui/Image.h"
#include "framework/loading/File.h"
#include "framework/loading/LoadMgr.h"
#include "framework/registry/Global.h"
#include "linkgame/challenge/ChallengeMgr.h"
#include "linkgame/props/PropMng.h"
#include "linkgame/scene/GameMain.h"
#include "mainscreen/tables/Rows.h"
#include "playerdata/records/Storage.h"
#include "support/GameTest.h"
#include "support/LoggedEvents.h"
#include "support/ScriptedAds.h"

namespace twinpath {
namespace {

using testing::IsEmpty;

// Round brackets make this six levels with three stars each, not the two numbers 6 and 3.
const std::vector<int> kAllCleared(6, 3);

Challenge::ChallengeMgr& Mgr() { return Global::pChallenge(); }

class ChallengeTest : public GameTest {
 protected:
  /// From the map into a level, once the arrow has landed.
  void Enter(int number) {
    // The map ignores taps while its arrow moves, so a level tapped too early would never open.
    ASSERT_TRUE(game().WaitUntil([this] { return game().FindControl("CloseBtn").has_value(); }));
    game().Tap("Levels/Lv" + std::to_string(number));
    AwaitBoard(game());
  }

  void WinAndReturn() {
    Playthrough(game()).UntilWinButtons();
    game().Tap("NextBtn");
    // Asks the manager for the screen, since the normal and the hell map are different scenes.
    AwaitScreen(game(), Mgr().MapScreen());
  }

  void CollectChest() {
    // Read before the dialog is awaited, so the gain is measured whenever it is paid. The check
    // holds only while the chest's first reward is gold.
    const int gold = Global::pProp().money();
    AwaitDialog(game(), "CurrencyRewardDialog");
    game().Tap("ReceiveBtn");
    AwaitClosed(game(), "CurrencyRewardDialog");
    EXPECT_EQ(Global::pProp().money(), gold + ParseRewards(Mgr().chestCfg->rews).front().count);
  }

  ScriptedAds& ads = ScriptedAds::Install(options);
};

TEST_F(ChallengeTest, AWholeChallengeEndsInItsChestWhichPaysOnce) {
  ChallengeSave{}.OpenMap(game());
  for (int number = 1; number <= 6; ++number) {
    Enter(number);
    // The first challenge uses the ids 101 to 106, so the number on the map and the level's id
    // differ by 100.
    EXPECT_EQ(AnalyticsEvents("Level_Start").back()["Level_ID"], Json(100 + number));
    WinAndReturn();
    ASSERT_EQ(Mgr().MaxLv(), number);
  }
  CollectChest();
  // Winning challenge levels must not move the progress of the main game.
  EXPECT_EQ(Storage::MaxLevel(), 32);

  const int gold = Global::pProp().money();
  game().Restart();
  EnterMainScreen(game());
  EXPECT_FALSE(game().FindNode("ChallengeBtn/Mark"));
  game().Tap("ChallengeBtn");
  AwaitScreen(game(), "ChallengeScene");
  // The chest is tapped again after a restart, so its having been paid must come from the save.
  game().Tap("Chest");
  game().Wait(1);
  EXPECT_EQ(Global::pProp().money(), gold);
  EXPECT_TRUE(game().FindNode("Lv6/Stars/Star1/Image"));
  EXPECT_TRUE(game().FindControl("HellBtn"));
}

TEST_F(ChallengeTest, TheMapWaitsForItsArrowAndOnlyReachedLevelsStart) {
  // Two levels are passed, which makes level 3 the next one and leaves level 4 out of reach. Level
  // 3 and Back are tried while the arrow still moves, level 4 after it has landed.
  ChallengeSave{.stars = {1, 3}}.OpenMap(game());
  game().Tap("Levels/Lv3");
  game().Back();
  game().Wait(1.5f);
  game().Tap("Levels/Lv4");
  game().Wait(0.5f);
  ASSERT_EQ(CurrentScreen(), "ChallengeScene");

  Enter(1);
  WinAndReturn();
  // Replaying level 1 improves its stars, which count from index 0, but leaves the furthest level
  // at 2.
  EXPECT_EQ(Mgr().MaxLv(), 2);
  EXPECT_GT(Mgr().GetStar(0), 1);
}

TEST_F(ChallengeTest, HellModeTakesAWatchedVideoAndKeepsTheMapAndTheEnd) {
  ChallengeSave{.stars = kAllCleared, .map = 4}.OpenMap(game());
  const DateTime end = Mgr().RefreshTime();
  CollectChest();
  // Looks the node up on each call, because the hell map is a new scene with its own backdrop.
  const auto backdrop = [this] { return game().FindNode("Backdrop")->Get<Image>().GetSprite(); };
  EXPECT_EQ(backdrop(), LoadMgr::LoadSprite("UI/NeedLoading/" + Mgr().posCfg->bgName));
  game().Tap("HellBtn");
  AwaitDialog(game(), "EnterHellChallengeDialog");
  game().Back();
  game().Wait(1);
  EXPECT_THAT(OpenDialogs(), IsEmpty());
  ASSERT_EQ(CurrentScreen(), "ChallengeScene");

  game().Tap("HellBtn");
  // A failed video leaves the dialog open and the mode unchanged, so the same button can be tried
  // again.
  ads.result = "fail";
  game().Tap("AdBtn");
  AwaitDialog(game(), "TipDialog");
  game().Tap("Yes");
  EXPECT_FALSE(Mgr().IsHellMode());
  ads.result = "succ";
  game().Tap("AdBtn");
  AwaitScreen(game(), "HellChallengeScene");
  EXPECT_EQ(Mgr().PosId(), 4);
  EXPECT_EQ(backdrop(), LoadMgr::LoadSprite("UI/NeedLoading/Hell/" + Mgr().posCfg->bgName));
  // Hell mode runs within the same period and must not prolong it.
  EXPECT_EQ(Mgr().RefreshTime(), end);

  // The mode is saved: after the restart the button leads straight to the hell map.
  game().Restart();
  EnterMainScreen(game());
  EXPECT_TRUE(game().FindNode("ChallengeBtn/HellIcon"));
  game().Tap("ChallengeBtn");
  AwaitScreen(game(), "HellChallengeScene");
  Enter(1);
  EXPECT_EQ(Global::pMain()->bgImage->GetSprite(), LoadMgr::LoadSprite("Backgrounds/Hell"));
  WinAndReturn();
  EXPECT_EQ(Mgr().MaxLv(), 1);
  EXPECT_EQ(Mgr().cfg->isHellMode, 1);
}

TEST_F(ChallengeTest, ThePeriodTurnsWhenTheCountdownEnds) {
  // Ten seconds before midnight, so the period ends while the main screen is open.
  options.now = {2026, 3, 4, 23, 59, 50};
  ChallengeSave{.stars = kAllCleared, .hell = true}.OpenMap(game());
  CollectChest();
  game().Back();
  AwaitScreen(game(), "MainScene");
  // The last digit is left off, so any of the final ten seconds matches.
  EXPECT_TRUE(IsTextVisible("00:00:0"));
  ASSERT_TRUE(game().WaitUntil([] { return !Mgr().IsHellMode(); }));
  EXPECT_EQ(DateTime::Today(), DateTime(2026, 3, 5));
  EXPECT_TRUE(game().FindNode("ChallengeBtn/Icon") && game().FindNode("ChallengeBtn/Mark"));
  EXPECT_EQ(Mgr().MaxLv() + Mgr().GetStar(0), 0);

  const int id = Mgr().Id();
  game().Background();
  // Sets the clock 22:58:59 past the end. The countdown of 25:01:01 then adds up to 48 hours from
  // that end, and shows that hours go on above 24.
  game().SetClock(Mgr().RefreshTime().AddSeconds(22 * 3600 + 58 * 60 + 59));
  game().Foreground();
  game().Wait(0.2f);
  EXPECT_NE(Mgr().Id(), id);
  EXPECT_TRUE(IsTextVisible("25:01:01"));
}

TEST_F(ChallengeTest, AnEndThatIsNoMidnightAndHasPassedStartsOneNewPeriod) {
  options.now = {2026, 3, 4, 14, 0, 0};
  ChallengeSave{.stars = {3, 3}}.Write(game());
  // Comes after Write, so that this end replaces the saved one. It is four hours past and not at
  // midnight.
  game().Set(GEnum::Challenge::TIME, DateTime(2026, 3, 4, 10).ToString());
  StartAtMainScreen(game(), 32);
  game().Wait(1);
  const DateTime end = Mgr().RefreshTime();
  EXPECT_GT(end, DateTime::Now());
  // A time equal to its own date is midnight, so the new period is back on whole days.
  EXPECT_EQ(end, end.Date());
  EXPECT_EQ(Mgr().MaxLv(), 0);
  EXPECT_FALSE(IsTextVisible("00:00:00"));
}

TEST_F(ChallengeTest, WinningLevel26UnlocksIt) {
  // Level 26 is the next to play, so the challenge is one win short.
  StartAtMainScreen(game(), 25);
  game().Tap("ChallengeBtn");
  AwaitDialog(game(), "TipDialog");
  EXPECT_TRUE(IsTextVisible("Pass level 26"));
  game().Tap("Yes");
  game().Tap("LvBtn");
  AwaitBoard(game());
  Playthrough(game()).UntilDialog("ChallengeDialog");
  game().Tap("Ok");
  AwaitClosed(game(), "ChallengeDialog");
  game().Tap("HomeBtn");
  AwaitScreen(game(), "MainScene");
  game().Tap("ChallengeBtn");
  AwaitScreen(game(), "ChallengeScene");
}

TEST_F(ChallengeTest, ADownloadedChallengeMayBeLongerThanTheMap) {
  game();
  // This table has eight levels in its first challenge, two more than the usual six, and a hell
  // challenge with one.
  Util::File::WriteFile("Json/cfbt_Challenge.json", R"([
    { "id": 1, "lvNum": 8, "lvIds": "101|102|103|104|105|106|201|202" },
    { "id": 9, "isHellMode": 1, "lvNum": 1, "lvIds": "901" } ])");
  ChallengeSave{.stars = std::vector(7, 3)}.OpenMap(game());
  game().Wait(1.5f);
  // Seven levels are passed, so the eighth is open. It is child 7, counted from 0, and starts the
  // last id in the list, 202.
  game().Tap(game().PointOf(game().FindNode("Levels")->Child(7)));
  AwaitBoard(game());
  EXPECT_EQ(AnalyticsEvents("Level_Start").back()["Level_ID"], Json(202));
}

}  // namespace
}  // namespace twinpath

/*
 * Checks the sign-in gift, the lucky wheel and the free gold: when a new day renews them, what
 * they pay, and that a double tap, an unwatched video or a relaunch neither pays twice nor loses a
 * prize. Most tests press the buttons of the dialogs, then compare what was gained with the reward
 * tables or with the prize under the pointer. Gained is read as what came in since it was last
 * asked, so the order of those checks matters.
 */
#include "framework/events/DispatcherMgr.h"
#include "mainscreen/rewards/freegold/FreeGoldMgr.h"
#include "mainscreen/rewards/signin/SignInMgr.h"
#include "mainscreen/rewards/wheel/Turntable.h"
#include "mainscreen/rewards/wheel/TurntableItem.h"
#include "mainscreen/rewards/wheel/TurntableMgr.h"
#include "mainscreen/tables/DataCfg.h"
#include "support/LoggedEvents.h"
#include "support/RewardsTest.h"

namespace twinpath {
namespace {

using testing::ElementsAre;

class DailyRewards : public RewardsTest {
 protected:
  static const std::string& SignInGift(int day) { return DataCfg::cfbt_SignIns().at(day)->rew; }
  static const std::string& FreeGoldPrize(int row) { return DataCfg::cfbt_FreeGolds().at(row)->rew; }

  /// The prize that is drawn highest on the screen, which is where the pointer is.
  TurntableItem& UnderPointer() {
    const auto prizes = game().FindNode("Wheel/Face")->FindAll<TurntableItem>();
    return **std::ranges::max_element(prizes, {},
                                      [](auto* item) { return item->GetNode().WorldPosition().y; });
  }

  void ExpectSpinToPayWhatItShows(int spinsLeft) {
    // The saved number of spins falls when the wheel has stopped, so waiting for it comes first.
    // Before that, the prize under the pointer is still changing and nothing has been paid.
    ASSERT_TRUE(game().WaitUntil([&] { return game().Get("Turntable_Num") == spinsLeft; }));
    const TurntableItem& won = UnderPointer();
    EXPECT_TRUE(won.lightObj->IsActive());
    EXPECT_EQ(Gained(), Props({{won.rew.id, won.rew.count}}));
    game().Wait(2);
  }

  void PrepareFreeGold(int watched) {
    // Today's date goes in with the count, because a new day sets the count back to 0. Call this
    // before Start, so that the game opens with both.
    game().Set("FreeGold_Refresh_Time", DateTime::Today().ToString());
    game().Set("FreeGold_Watched_Num", watched);
  }
};

TEST_F(DailyRewards, ANewDayBeginsAtMidnightAndNowhereElse) {
  options.now = {2026, 3, 26, 12};
  Start(0);
  constexpr int kNoGift = -1;
  // Each visit builds on the ones before it, so the order of the rows matters. The calendar day
  // decides, not the hours between: from midnight on the 27th to 23:59 on the 28th is almost 48
  // hours, yet the row of gifts goes on. Skipping 3 April sends it back to gift 0, gift 6 repeats,
  // and a clock set back earns nothing.
  const struct {
    const char* what;
    DateTime now;
    int signInDay;
  } visits[] = {
      {"the first day", {2026, 3, 26, 12}, 0},
      {"its last second", {2026, 3, 26, 23, 59, 59}, kNoGift},
      {"midnight", {2026, 3, 27}, 1},
      {"the clock set back", {2026, 3, 20, 9}, kNoGift},
      {"and right again", {2026, 3, 27, 9}, kNoGift},
      {"almost 48 hours after a take", {2026, 3, 28, 23, 59}, 2},
      {"the day on which summer time begins", {2026, 3, 29, 3}, 3},
      {"the end of that short day", {2026, 3, 30, 0, 1}, 4},
      {"day six", {2026, 3, 31, 8}, 5},
      {"day seven", {2026, 4, 1, 8}, 6},
      {"day seven repeats", {2026, 4, 2, 8}, 6},
      {"after a missed day", {2026, 4, 4}, 0},
      {"the day on which summer time ends", {2026, 10, 25, 2, 50}, 0},
      {"its repeated hour", {2026, 10, 25, 2, 10}, kNoGift},
      {"its twenty-fifth hour", {2026, 10, 25, 23, 30}, kNoGift},
      {"the day after", {2026, 10, 26}, 1},
  };
  game().Set("SignIn_Received", false);
  Relaunch();
  for (const auto& [what, now, signInDay] : visits) {
    SCOPED_TRACE(what);
    game().SetClock(now);
    const bool isNewDay = signInDay != kNoGift;
    EXPECT_EQ(Global::pTurntable().GetNum(), isNewDay ? 2 : 1);
    EXPECT_EQ(Global::pFreeGold().Refresh(), isNewDay ? 0 : 1);
    EXPECT_EQ(Global::pFreeGold().Chest(), !isNewDay);
    ASSERT_EQ(Global::pSignIn().Judge(), isNewDay);
    if (!isNewDay) continue;

    int day = 0;
    Global::pSignIn().Get(day);
    EXPECT_EQ(day, signInDay);
    // Uses up a little of each reward: one spin of two, one free gold video and the chest. The
    // next visit can then tell whether a new day has renewed them.
    Global::pSignIn().Receive();
    Global::pTurntable().Use();
    Global::pFreeGold().SetNum();
    Global::pFreeGold().SetChest(true);
  }
}

TEST_F(DailyRewards, TheSignInPaysOnceADay) {
  Start(1);
  Relaunch(DateTime::Now().AddDays(1));
  AwaitDialog(game(), "SignInDialog");
  game().Back();
  AwaitClosed(game(), "SignInDialog");
  DispatcherMgr::Emit(Events::kUpdateUserData);
  EXPECT_FALSE(IsOpen("SignInDialog")) << "it greets once a launch";

  Relaunch();
  DoubleTap("Claim");
  AwaitDialog(game(), "SiginRewardDialog");
  // The relaunch comes while the reward dialog is still open, so the gift has to be paid by the
  // claim itself, and once in spite of the double tap.
  Relaunch();
  EXPECT_FALSE(IsOpen("SignInDialog"));
  EXPECT_EQ(Gained(), Worth(SignInGift(0)));

  Relaunch(DateTime::Now().AddDays(1));
  Open("Claim", "SiginRewardDialog");
  DoubleTap("Take");
  AwaitClosed(game(), "SiginRewardDialog");
  EXPECT_EQ(Gained(), Worth(SignInGift(1)));
  EXPECT_EQ(AnalyticsEvents("Daily_Reward").back()["DailyLevel"], 1);
}

TEST_F(DailyRewards, OnlyAWatchedVideoDoublesTheSignInGift) {
  game().Set("SignIn_Day", 6);
  Start(1);
  Relaunch(DateTime::Now().AddDays(1));
  Open("Claim", "SiginRewardDialog");
  EXPECT_EQ(Gained(), Worth(SignInGift(6)));

  TryVideosThatPayNothing("Double");
  EXPECT_FALSE(game().FindControl("Double"));
  EXPECT_TRUE(IsTextVisible("2s"));
  DoubleTap("Double");
  AwaitClosed(game(), "SiginRewardDialog");
  Relaunch();
  // The gift was already paid and checked at the claim, so doubling adds the same amount once
  // more.
  EXPECT_EQ(Gained(), Worth(SignInGift(6)));
}

TEST_F(DailyRewards, TheWheelSpinsOnceFreeAndOnceForAVideo) {
  Start(10);
  Open("LuckBtn", "TurntableDialog");
  EXPECT_FALSE(game().FindControl("VideoSpin"));
  DoubleTap("FreeSpin");
  // Leaving in the middle of a spin must not cancel it; the checks that follow still wait for its
  // prize.
  game().Back();
  ExpectSpinToPayWhatItShows(1);

  TryVideosThatPayNothing("VideoSpin");
  DoubleTap("VideoSpin");
  ExpectSpinToPayWhatItShows(0);
  EXPECT_TRUE(IsTextVisible("More spins tomorrow"));
  EXPECT_EQ(AnalyticsEvents("LuckyWheel_Reward").at(1)["LuckyType"], "Ads");

  game().Back();
  AwaitClosed(game(), "TurntableDialog");
  EXPECT_FALSE(game().FindControl("LuckBtn"));
  Relaunch();
  EXPECT_FALSE(game().FindControl("LuckBtn"));
  EXPECT_EQ(Gained(), Props());
}

TEST_F(DailyRewards, AnInterruptedSpinIsKeptAndAStoppedOneIsPaid) {
  Start(10);
  game().Tap("LuckBtn");
  game().Tap("FreeSpin");
  // Four seconds in, the wheel is still turning. The relaunch then pays nothing, but the free spin
  // is there to be used again.
  game().Wait(4);
  Relaunch();
  EXPECT_EQ(Gained(), Props());

  game().Tap("LuckBtn");
  game().Tap("FreeSpin");
  ASSERT_TRUE(game().WaitUntil([&] { return game().Get("Turntable_Num") == 1; }));
  const Reward prize = UnderPointer().rew;
  Relaunch();
  EXPECT_EQ(Gained(), Props({{prize.id, prize.count}}));
  EXPECT_EQ(Global::pTurntable().GetNum(), 1);
}

TEST_F(DailyRewards, TheWheelStopsOnEverySectorAndTheLightFollowsThePointer) {
  Start(10);
  Open("LuckBtn", "TurntableDialog");
  Turntable& wheel = game().FindNode("Panel/Wheel")->Get<Turntable>();
  const auto prizes = wheel.GetNode().FindAll<TurntableItem>();
  int stoppedAt = -1, strayLights = 0;
  wheel.areaCallback = {&wheel, [&](int sector) { strayLights += prizes.at(sector) != &UnderPointer(); }};
  wheel.finishCallback = {&wheel, [&](int sector) { stoppedAt = sector; }};
  for (int sector = 0; sector < std::ssize(prizes); ++sector) {
    // StartRotate counts sectors from 1 and the callbacks from 0, so StartRotate(1) must end with
    // stoppedAt at 0. The start value of -1 keeps the first wait from ending too early.
    wheel.StartRotate(sector + 1);
    ASSERT_TRUE(game().WaitUntil([&] { return stoppedAt == sector; }));
    EXPECT_EQ(&UnderPointer(), prizes[sector]);
  }
  EXPECT_EQ(strayLights, 0);
}

TEST_F(DailyRewards, FreeGoldPaysEachVideoAndThenTheChest) {
  // Three of five videos are watched, so the next one pays row 3 of the table, counted from 0. The
  // last pays row 4, and the chest is row 5.
  PrepareFreeGold(3);
  Start(15);
  Open("FreeGoldBtn", "FreeGoldDialog");
  TryVideosThatPayNothing("Watch");
  EXPECT_TRUE(IsTextVisible("3/5"));
  DoubleTap("Watch");
  AwaitClosed(game(), "FreeGoldDialog");
  EXPECT_EQ(Gained(), Worth(FreeGoldPrize(3)));

  Open("FreeGoldBtn", "FreeGoldDialog");
  game().Tap("Watch");
  game().Wait(0.2f);
  Relaunch();
  EXPECT_EQ(Gained(), Worth(FreeGoldPrize(4)));

  // The chest was missed while the coins flew, so it waits for the next visit.
  Open("FreeGoldBtn", "CurrencyRewardDialog");
  EXPECT_EQ(Gained(), Worth(FreeGoldPrize(5)));
  Relaunch();
  EXPECT_FALSE(game().FindControl("FreeGoldBtn"));
  EXPECT_EQ(Gained(), Props());
}

TEST_F(DailyRewards, AnEmptyPurseLeadsToTheWheelThenFreeGoldThenTheStore) {
  PrepareFreeGold(4);
  Start(15);
  std::vector<bool> pauses;
  DispatcherMgr::On(Events::kPauseGame, &App(), [&](bool paused) { pauses.push_back(paused); });

  Global::GotGoldAutoDialog(true);
  AwaitDialog(game(), "TurntableDialog");
  game().Back();
  AwaitClosed(game(), "TurntableDialog");
  EXPECT_THAT(std::exchange(pauses, {}), ElementsAre(true, false));

  // One spin remains after this, but it costs a video. An empty purse leads to the wheel for a
  // free spin, so free gold is next in turn.
  Global::pTurntable().Use();
  Global::GotGoldAutoDialog(true);
  Open("Watch", "CurrencyRewardDialog");
  // A single pause, with no resume yet, shows that the game stayed paused while the chest took the
  // place of the free gold dialog.
  EXPECT_THAT(pauses, ElementsAre(true)) << "the level would run on behind the chest";
  TakeFromPopup();
  EXPECT_THAT(pauses, ElementsAre(true, false));

  Global::GotGoldAutoDialog(false);
  EXPECT_THAT(OpenDialogs(), testing::IsEmpty());
  Global::GotGoldAutoDialog(true);
  EXPECT_TRUE(IsOpen("StoreDialog"));
}

}  // namespace
}  // namespace twinpath

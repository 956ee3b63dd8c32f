/*
 * Plays the amusement park and its mini games through the screen, and checks tickets, prizes and
 * what a dialog does to a running game. Most tests go to the park, enter a mini game, let a bot
 * make one move, and come back by a button that must lead to the park scene. The outcome of a
 * video is read from `ads.result`, so a test sets it before the tap that shows the video. Gold and
 * tickets are compared with their values before the game, or with the text on the park's screen.
 */
#include "drive/Park.h"

#include "drive/BallChainBot.h"
#include "drive/FindPairsBot.h"
#include "drive/LinkBot.h"
#include "drive/Navigation.h"
#include "drive/SlideThreeBot.h"
#include "drive/WoodBlockBot.h"
#include "engine/core/RunScoped.h"
#include "engine/tween/Tweens.h"
#include "framework/registry/Global.h"
#include "linkgame/props/PropMng.h"
#include "mainscreen/store/StoresMgr.h"
#include "mainscreen/tables/DataCfg.h"
#include "minigames/findsame/DataMgr.h"
#include "minigames/klotski/DataMgr.h"
#include "minigames/park/AmusementParkMgr.h"
#include "playerdata/identity/DBIdentity.h"
#include "playerdata/records/Storage.h"
#include "support/GameTest.h"
#include "support/InstallService.h"
#include "support/LateBilling.h"
#include "support/LoggedEvents.h"
#include "support/ScriptedAds.h"

namespace twinpath {
namespace {

using testing::ElementsAre;

class ParkTest : public GameTest {
 protected:
  static GameFindSame::DataMgr& Pairs() { return GameFindSame::DataMgr::I(); }
  /// The clock of the timed game that is being played.
  static const TimeProgress& Clock(AmusementParkType type) {
    // Each type but Klotski gets the clock of the pairs game, so pass only FindSame or Klotski
    // here.
    return type == AmusementParkType::Klotski ? *GameKlotski::DataMgr::I().pSlotCtrl->pTimeBar
                                              : *Pairs().pSlotCtrl->pTimeBar;
  }
  static int Gold() { return Global::pProp().money(); }
  // Reads the label on the FindSame bar, such as "2/3", so the park scene must be on screen.
  std::string TicketsShown() { return game().FindNode("FindSame/Bar/Tickets/Count")->Get<Text>().Value(); }

  /// Finds one pair, and lets the time be up.
  void ScoreTwo() {
    // One pair is worth 2 gold, which is where the `gold + 2` in the tests comes from. A failed
    // ASSERT here leaves only this helper, not the test that called it.
    ASSERT_TRUE(FindPairsBot::TapPair(game()));
    // Ends the game directly, so that no test has to sit through the countdown.
    Pairs().pMain->GameFinish();
    AwaitDialog(game(), "ParkGameRewardDialog");
  }

  // The button must lead to the park by itself; a further dialog in between would keep the park
  // scene from coming.
  void LeaveBy(std::string_view button) {
    game().Tap(button);
    AwaitScreen(game(), "AmusementParkScene");
  }

  void DismissNoVideoTip() {
    AwaitDialog(game(), "TipDialog");
    EXPECT_TRUE(IsTextVisible("No video is available"));
    game().Tap("TipDialog/Panel/Yes");
    // Waits for the tip to go, since the callers tap the screen beneath it next.
    AwaitClosed(game(), "TipDialog");
  }

  ScriptedAds& ads = ScriptedAds::Install(options);
};

TEST_F(ParkTest, TheSixteenthWinAnnouncesTheParkAndLeadsThere) {
  // With 15 levels passed, the level button opens the sixteenth.
  StartAtMainScreen(game(), 15);
  Storage::SetWinAdvGoldOpenCondition(20);  // an offer of gold would take the place of the banner
  game().Tap("LvBtn");
  AwaitScreen(game(), "GameScene");
  LinkBot(game()).PlayLevel();
  AwaitDialog(game(), "UnlockPartyDialog");
  game().Tap("UnlockPartyDialog/Panel/Ok");
  LeaveBy("ParkBanner");
  EXPECT_TRUE(Global::pParkMgr().Dialog());
  EXPECT_EQ(TicketsShown(), "3/3");
}

TEST_F(ParkTest, TicketsRunDownToAVideoThenCloseAndReturnTheNextDay) {
  StartAtPark(game());
  // Each round checks the label before it spends a ticket, so the three rounds see 3, 2 and 1, and
  // 0 is left for the check after the loop.
  for (const char* shown : {"3/3", "2/3", "1/3"}) {
    EXPECT_EQ(TicketsShown(), shown);
    EnterMiniGame(game(), AmusementParkType::FindSame);
    ScoreTwo();
    LeaveBy("Collect");
  }
  EXPECT_EQ(TicketsShown(), "0/3");
  EXPECT_FALSE(game().FindControl("FindSame/Bar/Play"));

  ads.result = "fail";
  game().Tap("FindSame/Bar/Video");
  DismissNoVideoTip();
  // The failed video started no game, so the same button can be tapped again.
  ads.result = "succ";
  game().Tap("FindSame/Bar/Video");
  AwaitScreen(game(), "GameFindSameScene");
  ScoreTwo();
  LeaveBy("Collect");
  // Three games on tickets and one on a video make 4; the video that failed is not counted.
  EXPECT_EQ(game().Get("achievement_parks.sumNum"), 4);
  // The game paid for by a video is logged with no tickets left at its start, and with one less,
  // -1, at its end.
  EXPECT_EQ(AnalyticsEvents("SmallGame_Start").back()["GameNum"], 0);
  EXPECT_EQ(AnalyticsEvents("SmallGame_End").back()["GameNum"], -1);

  // The clock has not moved, so this restart is still on the same day and must not bring the
  // tickets back.
  game().Restart();
  StartAtPark(game());
  EXPECT_TRUE(IsTextVisible("Closed for today"));
  EXPECT_FALSE(game().FindControl("FindSame/Bar/Video"));
  // An untouched park gives 16, as the quitting test below expects; the four games played here
  // leave 12.
  EXPECT_EQ(Global::pParkMgr().GetTicketsMaxCount(), 12);

  game().SetClock(options.now.AddDays(1));
  game().Restart();
  StartAtPark(game());
  EXPECT_EQ(TicketsShown(), "3/3");
}

TEST_F(ParkTest, OnlyAVideoWatchedToItsEndDoublesThePrize) {
  StartAtPark(game());
  const int gold = Gold();
  EnterMiniGame(game(), AmusementParkType::FindSame);
  ScoreTwo();
  // The elements are `std::string`, so the comparison with "fail" looks at the text and not at
  // pointers. Only a failed video brings the tip; one closed early brings nothing to dismiss.
  for (const std::string result : {"close", "fail"}) {
    ads.result = result;
    game().Tap("Double");
    if (result == "fail") DismissNoVideoTip();
    game().Wait(0.1f);
    // The plain prize of 2 is already paid while the dialog is still open, and neither result adds
    // to it.
    EXPECT_EQ(Gold(), gold + 2);
  }
  ads.result = "succ";
  // A full video pays the same 2 once more, 4 in all, and returns to the park without a tap on
  // Collect.
  LeaveBy("Double");
  EXPECT_EQ(Gold(), gold + 4);
  EXPECT_EQ(TicketsShown(), "2/3");
}

TEST_F(ParkTest, TheQuitDialogHoldsTheGameUntilThePlayerStays) {
  StartAtPark(game());
  EnterMiniGame(game(), AmusementParkType::FindSame);
  ASSERT_TRUE(FindPairsBot::TapPair(game()));
  game().Back();
  // A reference, so each later `Time()` reads the running clock, while `seconds` keeps the value
  // at the moment the dialog opened.
  const TimeProgress& clock = *Pairs().pSlotCtrl->pTimeBar;
  const int seconds = clock.Time();
  game().Wait(2);
  EXPECT_THAT(OpenDialogs(), ElementsAre("QuitGameDialog"));
  EXPECT_EQ(clock.Time(), seconds);
  EXPECT_TRUE(IsTextVisible("3/3"));

  // The first back key opened the quit dialog; this one closes it again, and the countdown has to
  // go on.
  game().Back();
  game().Wait(2);
  EXPECT_TRUE(OpenDialogs().empty());
  EXPECT_LT(clock.Time(), seconds);
  EXPECT_TRUE(IsTextVisible("2/3"));
  EXPECT_TRUE(FindPairsBot::TapPair(game()));
}

// As a payment's late answer does: the bots stop at the dialog instead of blaming the game, which takes the
// next move once the dialog has gone.
TEST_F(ParkTest, ADialogOverAGameInPlayInterruptsTheBots) {
  StartAtPark(game());
  for (const auto type : {AmusementParkType::FindSame, AmusementParkType::Klotski,
                          AmusementParkType::WoodBlock, AmusementParkType::Zuma}) {
    EnterMiniGame(game(), type);
    // Makes one move with the bot of the game in play. FindSame leaves the switch and reaches the
    // return below it, so the lambda returns a value on each path.
    const auto move = [this, type] {
      switch (type) {
        case AmusementParkType::WoodBlock: return WoodBlockBot(game()).Move(WoodBlockBot::Style::Careful);
        case AmusementParkType::Klotski: return SlideThreeBot::MakeGroup(game());
        case AmusementParkType::Zuma: return BallChainBot(game(), 0.5f).Move();
        case AmusementParkType::FindSame: break;
      }
      return FindPairsBot::TapPair(game());
    };
    Global::CreateTipDialog("Store.PurchaseFailed");
    AwaitDialog(game(), "TipDialog");
    // The same move is tried twice: it must throw while the tip covers the game, and succeed once
    // the tip has closed.
    EXPECT_THROW(move(), Interruption) << static_cast<int>(type);
    game().Tap("TipDialog/Panel/Yes");
    AwaitClosed(game(), "TipDialog");
    EXPECT_TRUE(move());
    // Quits to the park, because the next round enters its game from there.
    game().Back();
    LeaveBy("QuitGameDialog/Panel/Yes");
  }
}

TEST_F(ParkTest, APaymentsLateAnswerHoldsATimedGameUntilItsDialogCloses) {
  // The purchase stays open until `billing.answer` is called, which lets the test choose the
  // moment its dialog appears. It is installed before the first use of `game()` in this test.
  LateBilling& billing = InstallService<Billing, LateBilling>(options);
  StartAtPark(game());
  const Row<cfbt_Stores> offer = Global::pStores().Get(BuySpotType::Stores).front();
  for (const auto& [type, result, dialog, button] :
       {std::tuple(AmusementParkType::FindSame, Billing::Result::Paid, "CurrencyRewardDialog", "ReceiveBtn"),
        std::tuple(AmusementParkType::Klotski, Billing::Result::Failed, "TipDialog",
                   "TipDialog/Panel/Yes")}) {
    EnterMiniGame(game(), type);
    // Buys without opening the store, so that the mini game stays in play until the answer
    // arrives.
    Global::pStores().Buy(*offer, StoresMgr::Id(offer->id), {});
    billing.answer(result);
    AwaitDialog(game(), dialog);
    // Taken once the dialog is up: equal after two seconds means held, and smaller after closing
    // means the countdown goes on.
    const int held = Clock(type).Time();
    game().Wait(2);
    EXPECT_EQ(Clock(type).Time(), held) << dialog;

    game().Tap(button);
    AwaitClosed(game(), dialog);
    game().Wait(2);
    EXPECT_LT(Clock(type).Time(), held) << dialog;
    // The close button shows that the game is still there to be played, not ended by the
    // interruption.
    EXPECT_TRUE(game().FindControl("Close")) << dialog;
    game().Back();
    LeaveBy("QuitGameDialog/Panel/Yes");
  }
}

TEST_F(ParkTest, TheEndOfAMinorsTimeToPlayHoldsATimedGame) {
  Setting("needIdentityVerify", true);
  // An invented minor; no place has the region code 910000.
  game().Set(DBIdentity::KEY, Json::Object({{"isVerify", true},
                                            {"realName", "林小满"},
                                            {"identityCard", "910000201409020011"},
                                            {"dayOfYear", 63}}));
  StartAtPark(game());
  EnterMiniGame(game(), AmusementParkType::FindSame);
  // The hour changes only after the game was entered, so the dialog has to come over a game in
  // play. The new day is the 63rd of its year (31 + 28 + 4), the same as the stored `dayOfYear`.
  game().SetClock(DateTime(2026, 3, 4, 22));
  AwaitDialog(game(), "IdentityPopDialog");
  const int held = Clock(AmusementParkType::FindSame).Time();
  game().Wait(2);
  EXPECT_EQ(Clock(AmusementParkType::FindSame).Time(), held);
  // The game itself counts as not playing, beyond its clock standing still.
  EXPECT_FALSE(Pairs().pMain->IsPlaying());
}

TEST_F(ParkTest, QuittingAtAnyMomentCostsNothingAndFreezesNothingElse) {
  StartAtPark(game());
  const int gold = Gold();
  for (const auto type : {AmusementParkType::FindSame, AmusementParkType::Klotski}) {
    // While the tiles pop out, while their stars fly, and as those land.
    for (const float seconds : {0.f, 0.5f, 0.95f}) {
      EnterMiniGame(game(), type);
      ASSERT_TRUE(type == AmusementParkType::Klotski ? SlideThreeBot::MakeGroup(game())
                                                     : FindPairsBot::TapPair(game()));
      game().Wait(seconds);
      // A delay that belongs to the whole run and not to the mini game. Were quitting to leave
      // tweens paused, it would still be active after the 0.4 seconds below, which outlast its
      // 0.3.
      const Tween elsewhere = Tweens::Delay(0.3f, {WholeRun(), [] {}});
      game().Tap("Close");
      LeaveBy("QuitGameDialog/Panel/Yes");
      game().Wait(0.4f);
      EXPECT_FALSE(elsewhere.IsActive());
      EXPECT_TRUE(OpenDialogs().empty());
    }
  }
  EXPECT_EQ(Gold(), gold);
  // Six rounds were entered and quit, two games at three moments each, and not one ticket is gone.
  EXPECT_EQ(Global::pParkMgr().GetTicketsMaxCount(), 16);
  game().Back();
  AwaitScreen(game(), "MainScene");
}

}  // namespace
}  // namespace twinpath

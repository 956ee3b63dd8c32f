/*
 * Buys, cancels and fails purchases in the store, the ad removal, the pig bank and the reward
 * popup, and checks what reaches the backpack. Gained reports the change since it was last asked,
 * so each call also sets the starting point for the next, and moving one changes what the
 * following one means. The later fixtures check that a level waits while the store is open and
 * when the player is asked for a rating.
 */
#include "engine/core/RunScoped.h"
#include "framework/dialogs/SceneMgr.h"
#include "linkgame/levels/LevelMgr.h"
#include "linkgame/scene/GameMain.h"
#include "mainscreen/rating/RateUsDialog.h"
#include "mainscreen/rewards/Payout.h"
#include "mainscreen/store/PigBankData.h"
#include "mainscreen/store/PigBankEndDialog.h"
#include "mainscreen/store/StoreDialog.h"
#include "mainscreen/store/StoresMgr.h"
#include "mainscreen/tables/DataCfg.h"
#include "support/BoardTest.h"
#include "support/LoggedEvents.h"
#include "support/RewardsTest.h"

namespace twinpath {
namespace {

constexpr char kPopup[] = "CurrencyRewardDialog";

class StoreTest : public RewardsTest {
 protected:
  /// What an offer puts into the backpack.
  static Props GoodsOf(const std::string& id) {
    Props goods = Worth(FindById(DataCfg::cfbt_Storess(), id)->item);
    // Removing the ads is part of some offers but is no item in the backpack, so it is taken out
    // before comparing.
    goods.erase(PropID::ExeAd);
    return goods;
  }
  std::string TextOf(std::string_view node) { return game().FindNode(node)->Get<Text>().Value(); }
};

TEST_F(StoreTest, ThePopupPaysAgainOnlyForAWholeVideoAndCountsTheGoldUp) {
  game().Set("Prop_Money", 500);
  Start(20);
  int closes = 0;
  const auto present = [&] {
    Payout::InPopup(ParseRewards("0|120,2|2"), REWARD_PLACE::AdBoxDouble, {WholeRun(), [&] { ++closes; }});
    // The rewards are paid as soon as the popup is up, before any button is tapped. Closing it
    // adds nothing more, as the empty gain further down shows.
    EXPECT_EQ(Gained(), Worth("0|120,2|2"));
    game().Wait(1.5f);
  };

  present();
  EXPECT_EQ(TextOf("Row1/Item1/Text"), "120");
  EXPECT_FALSE(game().FindNode("Row1/Item3"));
  // The gold label still shows the old amount here and reaches 620 only after the popup has
  // closed.
  EXPECT_EQ(TextOf("Gold/Text"), "500");
  TryVideosThatPayNothing("DoubleBtn");
  game().Back();
  // The second tap of the pair must not pay or close again.
  DoubleTap("SmallReceiveBtn");
  AwaitClosed(game(), kPopup);
  EXPECT_EQ(Gained(), Props());
  EXPECT_EQ(TextOf("Gold/Text"), "620");

  present();
  DoubleTap("DoubleBtn");
  AwaitClosed(game(), kPopup);
  EXPECT_EQ(Gained(), Worth("0|120,2|2"));
  // 620 plus 120 for the popup and another 120 for the video makes 860.
  EXPECT_EQ(TextOf("Gold/Text"), "860");
  EXPECT_EQ(closes, 2);
}

TEST_F(StoreTest, AnOfferIsGrantedOnceAndOnlyWhenConfirmed) {
  Start(20);
  Open("Gold", "StoreDialog");
  game().Tap("Starter/Buy");
  EXPECT_TRUE(IsTextVisible("Nothing is charged"));
  // Back and the cancel button both leave the confirmation without granting the offer.
  game().Back();
  EXPECT_FALSE(IsTextVisible("Nothing is charged"));
  game().Tap("Starter/Buy");
  game().Tap("PurchaseCancel");
  EXPECT_EQ(Gained(), Props());

  game().Tap("Starter/Buy");
  DoubleTap("PurchaseConfirm");
  AwaitDialog(game(), kPopup);
  game().Back();
  game().Wait(1);
  EXPECT_TRUE(IsOpen("StoreDialog"));

  // The goods were granted before the popup was answered, so ending the game at this point loses
  // nothing. Three taps on the offer are logged, but one reward.
  Relaunch();  // with the popup still open
  EXPECT_EQ(Gained(), GoodsOf("starter_bundle"));
  EXPECT_EQ(AnalyticsEvents("Shoping_Commodity_Click").size(), 3);
  EXPECT_EQ(AnalyticsEvents("Shoping_Commodity_Reward").size(), 1);
}

TEST_F(StoreTest, AFailedPaymentGivesATipAndTheButtonsBack) {
  Setting("testPurchases", false);
  // The bank needs this much gold before its offer can be bought, so the failure tested here is
  // that of the payment.
  game().Set("PigBankGold", 2000);
  Start(20);
  const std::array<const char*, 3> ways[] = {{"StoreBtn", "StoreDialog", "Pile/Buy"},
                                             {"ExeAdBtn", "RemoveAdvDialog", "Buy"},
                                             {"PigBtn", "PigBankDialog", "Buy"}};
  for (const auto& [button, dialog, buy] : ways) {
    Open(button, dialog);
    // The second attempt proves that the buy button works again after the tip is closed.
    for (int attempt = 0; attempt < 2; ++attempt) {
      Open(buy, "TipDialog");
      EXPECT_TRUE(IsTextVisible("could not be made"));
      game().Tap("Yes");
      AwaitClosed(game(), "TipDialog");
    }
    game().Back();
    AwaitClosed(game(), dialog);
  }
  EXPECT_EQ(Gained(), Props());
  EXPECT_FALSE(Global::pStores().ExeAd());
  EXPECT_EQ(PigBankData::I().nowGold(), 2000);
}

TEST_F(StoreTest, RemovingTheAdsEndsTheirOffersAndTheInterstitialsForGood) {
  ads.interstitialReady = true;
  const auto showsInterstitial = [&] {
    ads.calls.clear();
    Global::SetLoginInterstitial(false);
    // The clock is moved on by a minute before each request, so a pause between two interstitials
    // cannot be the reason why none is shown.
    game().SetClock(DateTime::Now().AddSeconds(60));
    Global::ShowInterstitial({}, INTER_PLACE::Settlement);
    game().Wait(0.1f);
    return !ads.calls.empty();
  };
  Start(20);
  EXPECT_TRUE(showsInterstitial());
  Open("ExeAdBtn", "RemoveAdvDialog");
  game().Tap("Buy");
  game().Tap("PurchaseConfirm");
  game().Wait(1.5f);
  EXPECT_EQ(OpenDialogs(), std::vector<std::string>{kPopup});
  EXPECT_TRUE(game().FindNode("Root/NoAds"));
  // The popup shows the ad removal by a mark of its own and lists no items.
  EXPECT_FALSE(game().FindNode("Item1"));
  TakeFromPopup();
  EXPECT_FALSE(game().FindNode("ExeAdBtn"));

  Relaunch();
  // Nothing was added to the backpack, and the removal itself holds after a relaunch.
  EXPECT_EQ(Gained(), Props());
  EXPECT_FALSE(showsInterstitial());
  // The sign-in dialog may open by itself after a start and would cover the store button.
  if (IsOpen("SignInDialog")) game().Back();
  Open("StoreBtn", "StoreDialog");
  EXPECT_FALSE(game().FindNode("RemoveAds"));
  EXPECT_FALSE(game().FindNode("Master/NoAds"));
}

TEST_F(StoreTest, PropsAreSoldWhileTheGoldLasts) {
  game().Set("Prop_Money", 300);
  Start(20);
  Open("StoreBtn", "StoreDialog");
  game().Tap("PropsTab");
  game().Tap("Hint/Buy");
  game().Wait(0.5f);
  // The 300 gold pay for one pack of three hints. The label shows 10, so the player had seven
  // before.
  EXPECT_EQ(Gained(), (Props{{PropID::Money, -300}, {PropID::Hint, 3}}));
  EXPECT_EQ(TextOf("Hint/Owned"), "You have 10");
  EXPECT_EQ(TextOf("Purse/Text"), "0");

  // With the purse empty, the same button leads to a tip, and accepting it opens the page where
  // gold is sold.
  Open("Hint/Buy", "TipDialog");
  game().Tap("Yes");
  AwaitClosed(game(), "TipDialog");
  EXPECT_EQ(Gained(), Props());
  EXPECT_TRUE(game().FindControl("Starter/Buy"));
}

TEST_F(StoreTest, TheShippedOffersFitTheirCells) {
  Start(20);
  Open("StoreBtn", "StoreDialog");
  EXPECT_EQ(Global::pStores().Get(BuySpotType::Pig).size(), 1);
  const Table<cfbt_Stores> offers = Global::pStores().Get(BuySpotType::Stores);
  EXPECT_EQ(Where(offers, &cfbt_Stores::gType, StoresMgr::kRemoveAdsGoods).size(), 1);
  for (const Row<cfbt_Stores>& offer : offers) {
    for (const auto& [kind, count] : GoodsOf(offer->id)) {
      // The item counts of each offer must be readable on screen, except those of the last offer,
      // which are expected not to be visible.
      EXPECT_EQ(IsTextVisible("x" + std::to_string(count)), offer != offers.back()) << offer->id;
    }
  }
  EXPECT_TRUE(game().FindNode("Starter/Discount/Hot"));
  EXPECT_TRUE(game().FindNode("Master/Discount") && !game().FindNode("Master/Discount/Hot"));
  EXPECT_FALSE(game().FindNode("Handful/Discount"));
}

TEST_F(StoreTest, ThePigBankOfADamagedSavePaysWhatAFullOneDoes) {
  game().Set("PigBankGold", 999'999'999);
  Start(20);
  Open("PigBtn", "PigBankDialog");
  game().Tap("Buy");
  game().Tap("PurchaseConfirm");
  // The payout is limited to what the bank can hold and is added to the 500 gold the player starts
  // with. It is stored before the popup is answered.
  EXPECT_EQ(game().Get("Prop_Money"), Json(500 + PigBankData::kCapacity));
}

TEST_F(StoreTest, ThePigBankIsSoldFrom2000AndPaysWhatItHolds) {
  // One coin below the price limit, the buy button must not open the confirmation.
  game().Set("PigBankGold", 1999);
  Start(20);
  Open("PigBtn", "PigBankDialog");
  game().Tap("Buy");
  EXPECT_FALSE(game().FindControl("PurchaseConfirm"));
  game().Tap("Close");
  AwaitClosed(game(), "PigBankDialog");

  AddRequired<PigBankEndDialog>("Prefab/PigBankEndDialog").Show({});
  AwaitClosed(game(), "PigBankEndDialog");
  const int saved = PigBankData::I().nowGold();
  // The end dialog adds 100 or 110 to the 1999, which lifts the bank over the limit.
  EXPECT_TRUE(saved == 2099 || saved == 2109) << saved;
  Open("PigBtn", "PigBankDialog");
  game().Tap("Buy");
  game().Tap("PurchaseConfirm");
  TakeFromPopup();
  EXPECT_TRUE(OpenDialogs().empty());
  EXPECT_FALSE(game().FindNode("PigBtn"));
  Relaunch();
  // The sale pays exactly the saved amount and empties the bank.
  EXPECT_EQ(Gained(), (Props{{PropID::Money, saved}}));
  EXPECT_EQ(PigBankData::I().nowGold(), 0);

  PigBankData::I().SetPigBankGold(2350);
  // The returned amount is not cut to what still fits: at least 100 is reported although the bank
  // goes from 2350 only to 2400.
  EXPECT_GE(PigBankData::I().AddPigBankGold(), 100);
  EXPECT_EQ(PigBankData::I().nowGold(), 2400);
}

using StoreInALevelTest = BoardTest;

TEST_F(StoreInALevelTest, TheLevelWaitsUntilTheStoreHasClosed) {
  Play({"AB", "BA"});
  StoreDialog::Create("NoGold");
  game().Tap("Handful/Buy");
  game().Tap("PurchaseConfirm");
  game().Tap("ReceiveBtn");
  AwaitClosed(game(), kPopup);
  // Closing the reward popup is not enough to resume the level, as the store beneath it is still
  // open.
  EXPECT_TRUE(Main().IsPaused());
  game().Back();
  AwaitClosed(game(), "StoreDialog");
  EXPECT_FALSE(Main().IsPaused());
}

TEST_F(StoreInALevelTest, TheWinDialogAsksForARating) {
  Play({"AA"});
  Link({0, 0}, {1, 0});
  AwaitDialog(game(), "RateUsDialog");
}

class RateUsTest : public RewardsTest {
 protected:
  bool AsksAfter(int levelIndex) {
    // The index counts from zero, so 42 stands for the 43rd level.
    Global::pLevel().SetnCurLv(levelIndex);
    RateUsDialog::ShowRate();
    return IsOpen("RateUsDialog");
  }
  const std::vector<std::string>& Opened() { return game().GetHost().OpenedUrls(); }
};

TEST_F(RateUsTest, AsksOnceFromThe43rdLevelAndOpensNothingWithoutSettings) {
  Start(43);
  EXPECT_FALSE(AsksAfter(41));
  // A challenge level suppresses the question even at an index that would otherwise bring it up.
  Global::SetIsChallengeLv(true);
  EXPECT_FALSE(AsksAfter(42));
  Global::SetIsChallengeLv(false);
  ASSERT_TRUE(AsksAfter(42));
  EXPECT_FALSE(game().FindNode("Rate")->Get<MButton>().Interactable());
  // Neither a mail address nor a store host is set in this test, so both the mail and the
  // five-star rating must open no page.
  game().FindNode("RateUsDialog")->Get<RateUsDialog>().SendMail();
  game().Tap("Star5");
  game().Tap("Rate");
  EXPECT_TRUE(Opened().empty());
  Relaunch();
  // The question was already answered, and a relaunch does not bring it back.
  EXPECT_FALSE(AsksAfter(43));
}

TEST_F(RateUsTest, FourStarsLeadToTheAppStoreAndAddressesAreEncoded) {
  Setting("storeHost", "apps.example");
  Setting("feedbackMail", "a&b?@example.org");
  Start(43);
  for (const auto& [star, pages] : {std::pair("Star3", 0), {"Star4", 1}}) {
    AddRequired<RateUsDialog>("Prefab/RateUsDialog").Show({});
    // Only the star tapped last counts. Three stars open no page, four open the store page once
    // despite the double tap.
    game().Tap("Star5");
    game().Tap(star);
    DoubleTap("Rate");
    AwaitClosed(game(), "RateUsDialog");
    ASSERT_EQ(Opened().size(), pages);
  }
  EXPECT_EQ(Opened()[0], "https://apps.example/store/apps/details?id=org.twinpath.game");

  auto& dialog = AddRequired<RateUsDialog>("Prefab/RateUsDialog");
  dialog.Show({});
  dialog.SendMail();
  // The ampersand and the question mark in the address are encoded while the at sign stays, so the
  // only plain question mark is the one that starts the subject.
  EXPECT_TRUE(Opened().back().starts_with("mailto:a%26b%3F@example.org?subject=Feedback%20on%20Twinpath"));
  EXPECT_EQ(Opened().back().find_first_of(" \n"), std::string::npos);
  game().Tap("Close");
  std::vector<Json> ratings;
  for (const Json& event : AnalyticsEvents("Rate_Us")) ratings.push_back(event["RateType"]);
  // Closing the dialog without rating is logged as 0.
  EXPECT_EQ(ratings, (std::vector<Json>{3, 4, 0}));
}

}  // namespace
}  // namespace twinpath

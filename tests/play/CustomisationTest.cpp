/*
 * Plays the game by taps and drags to check how backgrounds are chosen, bought, unlocked and given
 * away at festivals, and that the choice outlives a restart. The fixture knows a card by its icon
 * and scrolls down to it, while the tests read the outcome from the managers behind Global and
 * from the sprite on the level. Money, clock and ad result are set before the step that reads
 * them.
 */
#include "drive/BoardView.h"
#include "framework/loading/LoadMgr.h"
#include "framework/registry/Global.h"
#include "linkgame/levels/LevelMgr.h"
#include "linkgame/props/PropMng.h"
#include "linkgame/scene/GameMain.h"
#include "mainscreen/customisation/BgItem.h"
#include "mainscreen/customisation/BgMgr.h"
#include "mainscreen/customisation/FestivalMgr.h"
#include "playerdata/records/GEnum.h"
#include "support/GameTest.h"
#include "support/ScriptedAds.h"

namespace twinpath {
namespace {

using Festival::FestivalMgr;
using Festival::FestivalType;
using testing::ElementsAre;
using testing::IsEmpty;
using ThemeAndBg::BgItem;
using ThemeAndBg::BgMgr;

// Backgrounds of the shipped table.
constexpr int kMeadow = 1, kBeach = 2, kFromLevel40 = 4, kFor300Gold = 6, kForVideo = 8, kFor600Gold = 10;
constexpr int kThanksgiving = 14, kChristmas = 15;

class CustomisationTest : public GameTest {
 protected:
  void OpenList() {
    game().Tap("ThemeBtn");
    AwaitDialog(game(), "ThemeAndBgDialog");
  }

  /// The card of a background, if the middle of it is in sight.
  Node* FindCard(int id) {
    // A card is known by its icon, whose sprite must equal the one loaded for the id. Null means
    // no such card, or one whose middle is scrolled out of sight.
    Node& list = *game().FindNode("Panel/Backgrounds");
    for (BgItem* item : list.FindAll<BgItem>()) {
      Node& card = item->GetNode();
      const bool matches =
          card.Child("Icon").Get<Image>().GetSprite() == LoadMgr::LoadSprite(BgMgr::IconPath(id));
      if (matches && list.WorldRect().Contains(card.WorldPosition())) return &card;
    }
    return nullptr;
  }

  /// Scrolls down to a background and taps it.
  Node& TapCard(int id) {
    // The search comes before each drag, so a card in sight needs no scrolling. When the search
    // after the twentieth drag fails too, the throw ends the loop.
    for (int drags = 0; !FindCard(id); ++drags) {
      if (drags == 20) throw DriveError("the background is not in the list");
      game().Drag({{360, 900}, {360, 750}, {360, 600}, {360, 600}, {360, 600}});
      game().Wait(1);
    }
    Node& card = *FindCard(id);
    game().Tap(game().PointOf(card));
    game().Wait(1);
    return card;
  }

  void ExpectLevelOn(int id) {
    EXPECT_EQ(Global::pMain()->bgImage->GetSprite(),
              LoadMgr::LoadSprite("Backgrounds/Background_" + std::to_string(id)));
  }

  ScriptedAds& ads = ScriptedAds::Install(options);
};

TEST_F(CustomisationTest, ABoughtBackgroundIsChosenAndStillThereAfterARestart) {
  // 450 less the price of 300 leaves the 150 read after the restart.
  game().Set("Prop_Money", 450);
  StartAtMainScreen(game(), 22);
  OpenList();
  const Ref<Node> card = TapCard(kFor300Gold);
  game().Tap("BuyBtn");
  AwaitClosed(game(), "BgDialog");
  EXPECT_TRUE(card->Child("Selected").IsActive());
  EXPECT_FALSE(card->Child("Lock").IsActive());

  game().Restart();
  EnterMainScreen(game());
  EXPECT_EQ(Global::pProp().money(), 150);
  game().Tap("LvBtn");
  AwaitBoard(game());
  ExpectLevelOn(kFor300Gold);

  game().Tap("PauseBtn");
  OpenList();
  EXPECT_FALSE(FindCard(kFor300Gold)->Child("Lock").IsActive());
  // TapCard scrolls downwards only, so the list is first pulled back towards its top to reach a
  // card above.
  game().Drag({{360, 400}, {360, 750}, {360, 1100}});
  game().Wait(2);
  TapCard(kBeach);
  ExpectLevelOn(kBeach);
  game().Back();
  game().Wait(1);
  EXPECT_THAT(OpenDialogs(), ElementsAre("PauseDialog"));
}

TEST_F(CustomisationTest, ALockedBackgroundNeedsItsVideoItsLevelOrItsGold) {
  // Both counts are one short of what is asked: 599 gold against a price of 600, and 39 levels
  // against a background from level 40.
  game().Set("Prop_Money", 599);
  StartAtMainScreen(game(), 39);
  OpenList();
  TapCard(kForVideo);
  ads.result = "close";
  game().Tap("AdBtn");
  game().Wait(1);
  EXPECT_EQ(Global::pBg().SelectedId(), kMeadow);
  ads.result = "succ";
  game().Tap("AdBtn");
  AwaitClosed(game(), "BgDialog");

  TapCard(kFromLevel40);
  EXPECT_THAT(OpenDialogs(), ElementsAre("ThemeAndBgDialog"));
  TapCard(kFor600Gold);
  game().Tap(game().PointOf(*game().FindNode("BuyBtn")));
  game().Back();
  game().Wait(1);
  EXPECT_THAT(OpenDialogs(), ElementsAre("ThemeAndBgDialog"));
  EXPECT_EQ(Global::pBg().SelectedId(), kForVideo);
  EXPECT_EQ(Global::pProp().money(), 599);
}

TEST_F(CustomisationTest, ASelectionThatTheTableNoLongerHasGivesWayToAFreeBackground) {
  game().Set(GEnum::User::BGID, 999);
  StartAtMainScreen(game(), 5);
  EXPECT_EQ(Global::pBg().SelectedId(), kMeadow);
}

TEST_F(CustomisationTest, ANewPlayerHasTheFreeThemesSelected) {
  StartAtMainScreen(game(), 5);
  EXPECT_EQ(game().Get(GEnum::User::TEIDS), Json("[1,2,3,4]"));
}

using FestivalTest = CustomisationTest;

TEST_F(FestivalTest, TheCalendarCountsBothEndsAndDoesNotRecur) {
  using enum FestivalType;
  // Halloween is off at 23:00 on 28 October, on from the 29th, and still on at 23:00 on 2
  // November. Where festivals overlap the order counts too, with None last. December 2021 gives
  // None alone, since the dates hold for one year.
  const std::pair<DateTime, std::vector<FestivalType>> days[] = {
      {{2020, 10, 28, 23}, {None}},
      {{2020, 10, 29}, {Halloween, None}},
      {{2020, 11, 2, 23}, {Halloween, None}},
      {{2020, 11, 3}, {None}},
      {{2020, 11, 27}, {Christmas, Thanksgiving, None}},
      {{2020, 12, 31, 12}, {Christmas, None}},
      {{2021, 12, 24}, {None}},
  };
  for (const auto& [day, festivals] : days) {
    game().SetClock(day);
    EXPECT_EQ(FestivalMgr::Instance().GetFestival(), festivals) << day.ToString();
  }
  // The clock still stands in December 2021, so this list holds festivals that are not on at the
  // time.
  EXPECT_THAT(FestivalMgr::Instance().GetFestivalByDate(), ElementsAre(Christmas, Thanksgiving, Halloween));
}

TEST_F(FestivalTest, EachLaunchGivesOneBackgroundAfterTheSignIn) {
  // This day lies in both Thanksgiving and Christmas, so two backgrounds are due: Christmas comes
  // at the first launch, Thanksgiving at the second, and the third has none left.
  options.now = {2020, 11, 27, 12};
  game().Set(GEnum::User::MaxLevel, 8);
  EnterMainScreen(game());
  EXPECT_TRUE(game().FindNode("Festival/Home/Garland"));
  AwaitDialog(game(), "SignInDialog");
  EXPECT_FALSE(IsOpen("BgTipDialog"));
  game().Back();
  AwaitDialog(game(), "BgTipDialog");
  game().Tap("Yes");
  EXPECT_EQ(Global::pBg().SelectedId(), kChristmas);
  EXPECT_FALSE(Global::pBg().JudgeOwned(kThanksgiving));

  game().Restart();
  StartAtMainScreen(game(), 8);
  AwaitDialog(game(), "BgTipDialog");
  // Declining leaves the selection alone, but the background is owned all the same.
  game().Tap("No");
  EXPECT_EQ(Global::pBg().SelectedId(), kChristmas);
  EXPECT_TRUE(Global::pBg().JudgeOwned(kThanksgiving));

  game().Restart();
  EnterMainScreen(game());
  game().Wait(1);
  EXPECT_THAT(OpenDialogs(), IsEmpty());
  EXPECT_TRUE(game().FindNode("ThemeBtn/Mark"));
  OpenList();
  game().Back();
  AwaitClosed(game(), "ThemeAndBgDialog");
  EXPECT_FALSE(game().FindNode("ThemeBtn/Mark"));
}

TEST_F(FestivalTest, ItsTilesTurnUpOnlyWhileItIsOnAndAfterLevel30) {
  const auto festiveDeals = [this](DateTime day, int levelsPassed) {
    game().SetClock(day);
    game().Restart();
    StartAtMainScreen(game(), levelsPassed);
    LevelMgr& levels = Global::pLevel();
    levels.SetRootLevelData();
    int festive = 0;
    for (int deal = 0; deal < 200; ++deal) {
      levels.InitLevelData();
      festive += levels.pCurLv->atlas.packid.front() >= 1000;
    }
    return festive;
  };
  EXPECT_EQ(festiveDeals({2020, 10, 31}, 30), 0);
  // The deals are random, so a band is checked: between 24 and 60 festive ones in 200. With one
  // level fewer passed, or one day after the festival, there must be none.
  EXPECT_NEAR(festiveDeals({2020, 10, 31}, 31), 42, 18);
  EXPECT_EQ(festiveDeals({2020, 11, 3}, 31), 0);
  EXPECT_FALSE(game().FindNode("Festival/Home"));
}

}  // namespace
}  // namespace twinpath

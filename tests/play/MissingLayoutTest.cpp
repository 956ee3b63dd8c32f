#include "drive/ChallengeSave.h"
#include "drive/FindPairsBot.h"
#include "drive/Park.h"
#include "drive/WoodBlockBot.h"
#include "framework/widgets/MButton.h"
#include "linkgame/board/SlotControl.h"
#include "linkgame/challenge/ChallengeMgr.h"
#include "linkgame/scene/GameMain.h"
#include "mainscreen/starmap/StarMapMgr.h"
#include "minigames/findsame/DataMgr.h"
#include "minigames/park/AmusementParkMgr.h"
#include "support/LevelTest.h"

namespace twinpath {
namespace {

class MissingLayout;

/// A layout that the install has lost, and a way through the game to where it would open.
struct Loss {
  const char* layout;
  void (*play)(MissingLayout& test);
};

void PrintTo(const Loss& loss, std::ostream* stream) { *stream << loss.layout; }

class MissingLayout : public LevelTest, public testing::WithParamInterface<Loss> {
 public:
  MissingLayout() { LoseLayout(GetParam().layout); }

  using LevelTest::ads;
  using LevelTest::game;
  using LevelTest::kBombLevel;
  using LevelTest::kPlainLevel;
  using LevelTest::StartClocks;

  /// Sets the bomb's fuse on the level in play to its last second.
  void Explode() {
    game().Wait(1);
    StartClocks();
    GameScene::SlotControl& board = *Global::pMain()->pSlotCtrl;
    board.SetBoomOne(*board.pCurBoomSlot, 1);
  }

  /// Taps a button that leads nowhere now, twice: it is still there for the second tap, and the screen stays.
  void TapToNoAvail(std::string_view button, std::string_view screen = "MainScene") {
    for (int tap = 0; tap < 2; ++tap) {
      game().Tap(button);
      game().Wait(0.5f);
    }
    EXPECT_EQ(CurrentScreen(), screen);
    EXPECT_TRUE(game().FindControl(button)) << button;
  }
};

/// Wins the level after `passed` with `banner` on the win dialog, taps it in vain, and goes on to the next
/// level.
void TapTheWinBanner(MissingLayout& test, int passed, std::string_view banner) {
  Driver& game = test.game();
  StartAtMainScreen(game, passed);
  Storage::SetWinAdvGoldOpenCondition(40);  // an offer of gold would take the banner's place
  game.Tap("LvBtn");
  Playthrough(game).UntilWinButtons();
  test.TapToNoAvail(banner, "GameScene");
  game.Tap("NextBtn");
  AwaitClosed(game, "WinDialog");
  AwaitBoard(game);
  EXPECT_EQ(Global::pLevel().nCurLv(), passed + 1);
}

const Loss kLosses[] = {
    {"_ScenePrefab/StarMapScene",
     [](MissingLayout& test) {
       StartAtMainScreen(test.game(), 30);
       test.TapToNoAvail("MapBtn");
       test.game().Tap("LvBtn");
       AwaitBoard(test.game());
     }},
    // The win that ends a star goes on as after any other level.
    {"_ScenePrefab/StarMapScene",
     [](MissingLayout& test) {
       test.game().Set("StarMapTeacher", true);
       StartAtMainScreen(test.game(), 19);
       test.game().Tap("LvBtn");
       Playthrough(test.game()).UntilLevel(20);
     }},
    {"_ScenePrefab/AmusementParkScene",
     [](MissingLayout& test) {
       StartAtMainScreen(test.game(), 30);
       test.TapToNoAvail("ParkBtn");
     }},
    // The win dialog's banner to the park, like the lose dialog's way home, gives the other ways back.
    {"_ScenePrefab/AmusementParkScene", [](MissingLayout& test) { TapTheWinBanner(test, 20, "ParkBanner"); }},
    {"_ScenePrefab/GameFindSameScene",
     [](MissingLayout& test) {
       StartAtPark(test.game());
       test.TapToNoAvail("FindSame/Bar/Play", "AmusementParkScene");
       EnterMiniGame(test.game(), AmusementParkType::WoodBlock);
     }},
    {"_ScenePrefab/GameScene",
     [](MissingLayout& test) {
       Driver& game = test.game();
       ChallengeSave{.stars = {3}}.OpenMap(game);
       ASSERT_TRUE(game.WaitUntil([&game] { return game.FindControl("CloseBtn").has_value(); }));
       game.Tap("Levels/Lv2");
       game.Wait(0.5f);
       EXPECT_EQ(CurrentScreen(), "ChallengeScene");
       game.Tap("CloseBtn");
       AwaitScreen(game, "MainScene");
       test.TapToNoAvail("LvBtn");

       game.Tap("MapBtn");
       AwaitScreen(game, "StarMapScene");
       game.Tap("CloverFields");
       AwaitDialog(game, "LevelSelectDialog");
       const auto levels = game.FindNode("LevelSelectDialog/Panel/List")->FindAll<MButton>();
       game.Tap(game.PointOf(levels.front()->GetNode()));
       AwaitClosed(game, "LevelSelectDialog");
       game.Back();
       AwaitScreen(game, "MainScene");
     }},
    // The win dialog's banner to the challenge gives the other ways back.
    {"_ScenePrefab/ChallengeScene",
     [](MissingLayout& test) { TapTheWinBanner(test, 30, "ChallengeBanner"); }},
    // Hard mode is earned, but its map cannot come: the challenge stays as it was.
    {"_ScenePrefab/HellChallengeScene",
     [](MissingLayout& test) {
       Driver& game = test.game();
       ChallengeSave{.stars = std::vector(6, 3)}.OpenMap(game);
       AwaitDialog(game, "CurrencyRewardDialog");
       game.Tap("ReceiveBtn");
       AwaitClosed(game, "CurrencyRewardDialog");
       game.Tap("HellBtn");
       AwaitDialog(game, "EnterHellChallengeDialog");
       test.ads.result = "succ";
       game.Tap("AdBtn");
       AwaitClosed(game, "EnterHellChallengeDialog");
       EXPECT_EQ(CurrentScreen(), "ChallengeScene");
       EXPECT_FALSE(Global::pChallenge().IsHellMode());
       EXPECT_EQ(Global::pChallenge().GetStar(0), 3);
       EXPECT_TRUE(game.FindControl("HellBtn"));
       game.Tap("CloseBtn");
       AwaitScreen(game, "MainScene");
     }},
    // The countdown stops for the video and goes on without the news that there is none.
    {"Prefab/TipDialog",
     [](MissingLayout& test) {
       Driver& game = test.game();
       StartAtLevel(game, MissingLayout::kBombLevel);
       game.Wait(1);
       test.StartClocks();
       GameScene::SlotControl& board = *Global::pMain()->pSlotCtrl;
       board.SetBoomOne(*board.pCurBoomSlot, 1);
       AwaitDialog(game, "ResurgenceDialog");
       test.ads.result = "fail";
       game.Tap("VideoBtn");
       AwaitDialog(game, "LostDialog");
     }},
    // The win is kept, and the next level follows.
    {"Prefab/WinDialog",
     [](MissingLayout& test) {
       Driver& game = test.game();
       StartAtLevel(game, MissingLayout::kPlainLevel);
       Playthrough(game).UntilLevel(MissingLayout::kPlainLevel + 1);
       EXPECT_EQ(Storage::MaxLevel(), MissingLayout::kPlainLevel + 1);
       EXPECT_GT(Global::pStarMapMgr().GetStar(MissingLayout::kPlainLevel), 0);
       EXPECT_EQ(AnalyticsEvents("Level_Victory").size(), 1);
     }},
    // Without the offer to revive, the level is lost as if it had been turned down.
    {"Prefab/ResurgenceDialog",
     [](MissingLayout& test) {
       StartAtLevel(test.game(), MissingLayout::kBombLevel);
       test.Explode();
       AwaitDialog(test.game(), "LostDialog");
     }},
    // The loss is booked, and the player goes home.
    {"Prefab/LostDialog",
     [](MissingLayout& test) {
       Driver& game = test.game();
       StartAtLevel(game, MissingLayout::kBombLevel);
       test.Explode();
       AwaitDialog(game, "ResurgenceDialog");
       game.Tap("GiveUpBtn");
       AwaitScreen(game, "MainScene");
       EXPECT_EQ(DB::AchUser().D().loseNum, 1);
       EXPECT_EQ(AnalyticsEvents("Level_Fail").size(), 1);
       game.Tap("LvBtn");
       AwaitBoard(game);
     }},
    // A game is paid as the result dialog would pay it, and its ticket spent, on the way back to the park.
    {"Prefab/ParkGameRewardDialog",
     [](MissingLayout& test) {
       Driver& game = test.game();
       StartAtPark(game);
       const int gold = Global::pProp().money();
       EnterMiniGame(game, AmusementParkType::FindSame);
       ASSERT_TRUE(FindPairsBot::TapPair(game));
       GameFindSame::DataMgr::I().pMain->GameFinish();
       AwaitScreen(game, "AmusementParkScene");
       EXPECT_EQ(Global::pProp().money(), gold + 2);
       EXPECT_EQ(Global::pParkMgr().GetTicketsCount(AmusementParkType::FindSame), 2);
     }},
    {"SettlementWoodBlockDialog",
     [](MissingLayout& test) {
       Driver& game = test.game();
       StartAtPark(game);
       const int gold = Global::pProp().money();
       EnterMiniGame(game, AmusementParkType::WoodBlock);
       WoodBlockBot bot(game);
       bot.PlayUntilStuck(WoodBlockBot::Style::Careless);
       AwaitDialog(game, "ReviveWoodBlockDialog");
       AwaitScreen(game, "AmusementParkScene");  // once the offer to revive has run out
       EXPECT_EQ(Global::pProp().money(), gold + bot.Points() / 10);
       EXPECT_EQ(DB::AchPark().D().sumWood, 1);
     }},
    // The festival's background follows the sign-in gift.
    {"Prefab/SiginRewardDialog",
     [](MissingLayout& test) {
       Driver& game = test.game();
       game.SetClock({2020, 11, 27, 12});
       game.Set(GEnum::User::MaxLevel, 8);
       EnterMainScreen(game);
       AwaitDialog(game, "SignInDialog");
       game.Tap("Claim");
       AwaitDialog(game, "BgTipDialog");
     }},
    // The map moves on to the next star, and then to its first level.
    {"Prefab/BgTipDialog",
     [](MissingLayout& test) {
       Driver& game = test.game();
       game.Set("StarMapTeacher", true);
       StartAtMainScreen(game, 19);
       game.Tap("LvBtn");
       Playthrough(game).Until([] { return CurrentScreen() == "StarMapScene"; });
       AwaitScreen(game, "GameScene");
       EXPECT_TRUE(Global::pLevel().IsNormalLevel(20));
     }},
    {"Prefab/Tutorials1",
     [](MissingLayout& test) {
       Driver& game = test.game();
       game.Tap("Agree");
       game.Tap("StartBtn");
       Playthrough(game).UntilLevel(1);
     }},
};

TEST_P(MissingLayout, WhatWouldOpenItStaysUsable) { GetParam().play(*this); }

INSTANTIATE_TEST_SUITE_P(Layouts, MissingLayout, testing::ValuesIn(kLosses));

}  // namespace
}  // namespace twinpath

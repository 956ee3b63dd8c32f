#include "drive/ChallengeSave.h"
#include "drive/Park.h"
#include "framework/widgets/MButton.h"
#include "linkgame/board/SlotControl.h"
#include "linkgame/scene/GameMain.h"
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
  using LevelTest::StartClocks;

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
    // Hard mode is bought, but its map cannot come.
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

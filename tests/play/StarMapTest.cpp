/*
 * Plays the star map: finishing a star, moving on to the next one, replaying old levels and
 * browsing once all stars are done. A star spans 20 levels, so the tests start with 19 or 79
 * levels passed to win the one that completes it. Levels are counted from zero in the code and
 * from one on screen, and the helpers convert between the two.
 */
#include "framework/dialogs/SceneMgr.h"
#include "framework/widgets/MButton.h"
#include "mainscreen/customisation/BgMgr.h"
#include "mainscreen/starmap/StarMapMgr.h"
#include "playerdata/records/GEnum.h"
#include "support/LevelTest.h"

namespace twinpath {
namespace {

class StarMapPlay : public LevelTest {
 protected:
  void OpenMap() {
    game().Tap("MapBtn");
    AwaitScreen(game(), "StarMapScene");
    game().Wait(0.4f);
  }

  /// Wins the next level, which ends a star, and answers the tip that says so.
  void FinishStar() {
    game().Tap("LvBtn");
    // The bot plays until the game leaves the level. Which screen follows depends on whether the
    // map's tutorial has been seen, so each test checks that itself.
    Playthrough(game()).Until([] { return CurrentScreen() != "GameScene"; });
  }

  void AwaitLevel(int index) {
    AwaitScreen(game(), "GameScene");
    EXPECT_TRUE(Global::pLevel().IsNormalLevel(index));
    EXPECT_EQ(SceneMgr::sEnterIn(), "StarMap");
    // A level may open with a dialog before its board is ready, and either one ends the wait.
    EXPECT_TRUE(game().WaitUntil([] { return IsBoardReady() || !OpenDialogs().empty(); }));
  }

  Node& World(std::string_view name) { return game().FindNode("StarMap1/Maps")->Child(name); }
  bool IsUnlocked(std::string_view name) { return World(name).Get<MButton>().Interactable(); }
  bool IsArrowOn(std::string_view name) {
    const Vec2 arrow = game().FindNode("CurPos")->WorldPosition();
    // Positions are compared with a tolerance of one unit, because the arrow is moved there and
    // need not match exactly.
    return glm::distance(arrow, World(name).Child("Pos").WorldPosition()) < 1;
  }

  /// The button of the level select that stands for the level with that number.
  Node& LevelButton(int number) {
    const auto buttons = game().FindNode("LevelSelectDialog/Panel/List")->FindAll<MButton>();
    // The tag counts from zero, so level 24 is the button with tag 23.
    const auto found = std::ranges::find(buttons, number - 1, &MButton::nTag);
    // An unlisted level ends the test with a clear message instead of dereferencing the end of the
    // list.
    if (found == buttons.end()) throw DriveError("the level is not listed");
    return (*found)->GetNode();
  }
};

TEST_F(StarMapPlay, TheFirstStarEndsThroughTheTutorialAndTheMapInTheNextLevel) {
  StartAtMainScreen(game(), 19);
  FinishStar();
  AwaitScreen(game(), "MainScene");
  game().Tap("Tutorials/Content/MapBtn");
  AwaitScreen(game(), "StarMapScene");
  // The map opens on the star just finished, with the next one still locked. Back has no effect
  // during the move, and the arrow and the lock change before the tip appears.
  EXPECT_TRUE(IsArrowOn("CloverFields"));
  EXPECT_FALSE(IsUnlocked("HoneyHollow"));
  EXPECT_FALSE(game().FindControl("Close"));
  game().Back();

  AwaitDialog(game(), "BgTipDialog");
  EXPECT_TRUE(IsArrowOn("HoneyHollow"));
  EXPECT_TRUE(IsUnlocked("HoneyHollow"));
  game().Tap("BgTipDialog/Panel/Yes");
  AwaitLevel(20);
  EXPECT_EQ(Global::pBg().SelectedId(), 3);
  EXPECT_EQ(game().Get("StarMapTeacher"), Json(1));
}

TEST_F(StarMapPlay, ALaterStarEndsStraightOnTheMap) {
  // Marks the tutorial as seen, so the win leads straight to the map.
  game().Set("StarMapTeacher", true);
  StartAtMainScreen(game(), 79);
  FinishStar();
  EXPECT_EQ(CurrentScreen(), "StarMapScene");
  AwaitLevel(80);
  EXPECT_FALSE(SceneMgr::pWaiting());
}

TEST_F(StarMapPlay, AReplayFromTheLevelSelectImprovesTheStarsAndNothingElse) {
  constexpr int kReplayed = kPlainLevel + 1;
  // The stored key uses the number counted from one, whereas GetStar further down takes the index.
  // One star instead of three turns the full 60 of the first 20 levels into 58.
  game().Set(GEnum::StarMap::LevelStar(kReplayed), 1);
  StartAtMainScreen(game(), 22);
  OpenMap();
  EXPECT_TRUE(IsArrowOn("HoneyHollow"));
  EXPECT_FALSE(IsUnlocked("SeashellBay"));
  EXPECT_TRUE(IsTextVisible("58/60"));

  game().Tap("HoneyHollow");
  AwaitDialog(game(), "LevelSelectDialog");
  EXPECT_TRUE(LevelButton(23).Get<MButton>().Interactable());
  // Level 23 is next in line and 24 is not reached yet, so this tap must do nothing: the list can
  // still be closed and the map stays.
  game().Tap(game().PointOf(LevelButton(24)));
  game().Back();
  AwaitClosed(game(), "LevelSelectDialog");
  ASSERT_EQ(CurrentScreen(), "StarMapScene");

  game().Tap("CloverFields");
  AwaitDialog(game(), "LevelSelectDialog");
  EXPECT_TRUE(LevelButton(kReplayed).Child("StarLayer/Star1/Image").IsActive());
  EXPECT_FALSE(LevelButton(kReplayed).Child("StarLayer/Star2/Image").IsActive());
  game().Tap(game().PointOf(LevelButton(kReplayed)));
  AwaitLevel(kPlainLevel);
  EXPECT_EQ(AnalyticsEvents("StarMap_Click").size(), 2u);

  Playthrough(game()).UntilDialog("WinDialog");
  const int stars = Global::pStarMapMgr().GetStar(kPlainLevel);
  EXPECT_GT(stars, 1);
  // The new stars must survive a restart, while the highest level stays at 22 even though an older
  // one was won.
  game().Restart();
  EnterMainScreen(game());
  EXPECT_EQ(Storage::MaxLevel(), 22);
  OpenMap();
  // The other 19 levels give 57, to which the improved stars are added.
  EXPECT_TRUE(IsTextVisible(std::to_string(57 + stars) + "/60"));
}

TEST_F(StarMapPlay, BeyondTheLastStarTheMapIsFinishedAndTheLevelsGoOn) {
  StartAtMainScreen(game(), 300);
  OpenMap();
  EXPECT_TRUE(IsArrowOn("AuroraHeights"));
  // 300 passed levels make 301 the next one and give 900 stars at three each.
  EXPECT_TRUE(IsTextVisible("301"));
  EXPECT_TRUE(IsTextVisible("900"));
  const Node& worlds = *game().FindNode("StarMap1/Maps");
  // The worlds in the scene and the entries of the table are matched by position, so their number,
  // order and names must agree.
  ASSERT_EQ(worlds.ChildCount(), std::ssize(Global::pStarMapMgr().cfgs));
  for (int i = 0; i < worlds.ChildCount(); ++i) {
    const std::string& name = worlds.Child(i).Name();
    EXPECT_EQ(Global::pStarMapMgr().cfgs[i]->name, "StarMap." + name);
    EXPECT_TRUE(IsUnlocked(name)) << name;
  }

  for (int swipe = 0; swipe < 9; ++swipe) game().Drag({{360, 1100}, {360, 600}, {360, 200}});
  game().Wait(1);
  EXPECT_TRUE(game().FindControl("CloverFields"));
  // None of the swipes may count as a tap on a world, which would have opened its level select.
  EXPECT_THAT(OpenDialogs(), testing::IsEmpty());

  game().Back();
  AwaitScreen(game(), "MainScene");
  game().Tap("LvBtn");
  Playthrough(game()).UntilLevel(300);
  EXPECT_TRUE(LinkBot(game()).LinkPairs(2));
}

TEST_F(StarMapPlay, WithNoStarToMoveOnToOnlyTheCloseButtonLeaves) {
  StartAtMainScreen(game(), 300);
  // This data asks the map to move on to the next star, but after 300 levels there is none. Back
  // stays without effect then, and the close button must still lead out.
  SceneMgr::SetData("Switch");
  OpenMap();
  game().Back();
  game().Wait(2);
  EXPECT_EQ(CurrentScreen(), "StarMapScene");
  game().Tap("Close");
  AwaitScreen(game(), "MainScene");
}

}  // namespace
}  // namespace twinpath

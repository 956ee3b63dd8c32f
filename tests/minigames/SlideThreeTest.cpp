/*
 * Checks the sliding match-three park game in two layers. The rule tests call GroupAt and
 * DealGroups on plain integer boards, where 0 is an empty cell. The scene tests enter the game
 * from the park, rewrite the live board with Arrange and drive it by pointer events through Flick,
 * or by SlideThreeBot. They share the board through the DataMgr singleton, so Arrange can only run
 * once SetUp has opened the game.
 */
#include <numeric>

#include "drive/Park.h"
#include "drive/SlideThreeBot.h"
#include "engine/input/Input.h"
#include "framework/registry/Global.h"
#include "linkgame/props/PropMng.h"
#include "minigames/klotski/DataMgr.h"
#include "minigames/klotski/Groups.h"
#include "support/GameTest.h"

namespace twinpath::GameKlotski {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using SlideThreeRulesTest = EngineTest;

TEST_F(SlideThreeRulesTest, AGroupTouchesSideBySide) {
  constexpr GridShape kGrid{.size = 1, .row = 4, .col = 4};
  // Cells are numbered row by row, so cell 5 is row 1, column 1. Cells 4 and 8 hold a pair of 3s
  // that touch, and cell 4 still has no group: two are too few.
  const std::vector board{1, 1, 2, 3,  //
                          3, 1, 0, 2,  //
                          3, 0, 2, 0,  //
                          4, 4, 4, 0};
  for (const int root : {0, 1, 5}) EXPECT_THAT(GroupAt(kGrid, board, root), UnorderedElementsAre(0, 1, 5));
  // Here the order counts too: the group starts with the root and goes on to 13 and 12.
  EXPECT_THAT(GroupAt(kGrid, board, 14), ElementsAre(14, 13, 12));
  // Diagonals, the ends of two rows, and empty cells.
  for (const int root : {7, 3, 4, 11}) EXPECT_TRUE(GroupAt(kGrid, board, root).empty()) << root;
}

TEST_F(SlideThreeRulesTest, ADealHasThreeOfEachKindOneGapAndNoGroup) {
  game().Step();
  for (const GridShape grid : {GridShape{80, 7, 7}, GridShape{80, 4, 4}}) {
    // One gap in 49 cells leaves 48, enough for 16 kinds of three. The 4 by 4 grid leaves 15,
    // enough for 5.
    std::vector<int> kinds(GroupsThatFit(grid));
    std::iota(kinds.begin(), kinds.end(), 1);
    for (int deal = 0; deal < 100; ++deal) {
      const std::vector<int> board = DealGroups(grid, kinds);
      ASSERT_EQ(std::ranges::count(board, 0), 1);
      for (const int kind : kinds) ASSERT_EQ(std::ranges::count(board, kind), 3);
      for (int cell = 0; cell < grid.Count(); ++cell) ASSERT_TRUE(GroupAt(grid, board, cell).empty());
    }
  }
}

class SlideThreeTest : public GameTest {
 protected:
  void SetUp() override {
    StartAtPark(game());
    EnterMiniGame(game(), AmusementParkType::Klotski);
  }

  static SlotControl& Board() { return *DataMgr::I().pSlotCtrl; }

  /// Leaves only these cells empty, and gives the others tiles that make no group.
  void Arrange(std::initializer_list<Vec2Int> gaps) {
    // Kinds run from 100 to 129 and then repeat, so equal tiles lie 30 slots apart and cannot
    // touch. Every slot is refilled before the gaps are cut, which lets a test call this again
    // with other gaps.
    for (int index = 0; const Ref<SlotItem>& item : Board().ltSlots) {
      item->SetKind(100 + index++ % 30);
      item->Show();
    }
    for (const Vec2Int gap : gaps) {
      Board().At(gap).SetEmpty();
      Board().At(gap).GetNode().SetActive(false);
    }
  }

  /// Takes the tile in `from`, jumps the pointer to each of the world points, and gives where the tile ends.
  Vec2Int Flick(Vec2Int from, std::initializer_list<Vec2> points) {
    const SlotItem& tile = Board().At(from);
    App().GetInput().PointerDown(0, World(from));
    game().Step();
    for (const Vec2 point : points) {
      App().GetInput().PointerMove(0, point);
      game().Wait(0.6f);
    }
    // Lets go at the last point, so the list must hold at least one.
    App().GetInput().PointerUp(0, std::rbegin(points)[0]);
    game().Wait(0.1f);
    // The tile's own location and the board's lookup must agree, or the move updated only one of
    // them.
    EXPECT_EQ(&Board().At(tile.loc), &tile);
    return tile.loc;
  }

  static Vec2 World(Vec2Int cell) { return Board().GetNode().ToWorld(DataMgr::I().cfg.PositionOf(cell)); }
};

TEST_F(SlideThreeTest, AClearedBoardPaysFortyEightGoldForOneTicket) {
  const int gold = Global::pProp().money();
  SlideThreeBot::PlayToEnd(game());
  // Read before the wait, so that the comparison after two more seconds shows that the clock has
  // stopped.
  const int secondsLeft = Board().pTimeBar->Time();
  game().Wait(2);
  EXPECT_GT(secondsLeft, 0);
  EXPECT_EQ(Board().pTimeBar->Time(), secondsLeft);
  EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"48", "+48"}));
  game().Tap("Collect");
  AwaitScreen(game(), "AmusementParkScene");

  // Only saved values outlive the restart. The 48 gold are 16 groups at three points each.
  game().Restart();
  EXPECT_EQ(game().Get("Prop_Money"), gold + 48);
  EXPECT_EQ(game().Get("AmusementParkKlotski"), 2);
  EXPECT_EQ(game().Get("achievement_parks.maxKlotskiScore"), 48);
  EXPECT_EQ(game().Get("achievement_parks.sumKlotski"), 1);
}

TEST_F(SlideThreeTest, ATileFollowsThePointerToEmptyCellsOnly) {
  Arrange({{5, 5}});
  EXPECT_EQ(Flick({0, 0}, {World({1, 0})}), Vec2Int(0, 0)) << "onto a tile";
  // Full cells in between do not stop the tile: it stays put over them and takes the first empty
  // cell that the pointer reaches.
  EXPECT_EQ(Flick({0, 0}, {World({1, 0}), World({5, 5})}), Vec2Int(5, 5)) << "over other tiles";

  Arrange({{2, 2}, {6, 6}});
  // The gap at {2, 2} touches {1, 1} only by its corner, and both cells beside that corner are
  // full. The tile is dropped there, so the later move to the open {6, 6} finds nothing held.
  EXPECT_EQ(Flick({1, 1}, {World({2, 2}), World({6, 6})}), Vec2Int(1, 1)) << "dropped at a squeeze";
  EXPECT_EQ(Flick({1, 1}, {World({1, -2}), World({6, 6})}), Vec2Int(1, 1)) << "dropped outside the rink";

  // With {2, 1} empty as well, the same diagonal is open and the tile goes through.
  Arrange({{2, 2}, {2, 1}});
  EXPECT_EQ(Flick({1, 1}, {World({2, 2})}), Vec2Int(2, 2)) << "round an open corner";

  Arrange({{6, 6}});
  // The tag turns an ordinary tile into an obstacle. Passing over it ends the hold, where a plain
  // tile in the same place would not.
  Board().At({1, 0}).pBox2D->tag = "Klots_block";
  EXPECT_EQ(Flick({0, 0}, {World({1, 0}), World({6, 6})}), Vec2Int(0, 0)) << "dropped at an obstacle";
}

TEST_F(SlideThreeTest, AFlickWithinOneFrameMovesTheTileAndMakesItsGroup) {
  // Row 0 gets kind 200 on both sides of the gap, at columns 0, 2 and 3. Moving the first one to
  // column 1 puts three side by side.
  Arrange({{1, 0}});
  for (const Vec2Int cell : {Vec2Int(0, 0), Vec2Int(2, 0), Vec2Int(3, 0)}) Board().At(cell).SetKind(200);
  // No frame and no move event come between press and release, so the release point alone has to
  // carry the tile.
  App().GetInput().PointerDown(0, World({0, 0}));
  App().GetInput().PointerUp(0, World({1, 0}));
  game().Wait(1);
  EXPECT_EQ(Board().pScore->nScore, 3);
  EXPECT_TRUE(Board().pOperCtrl->IsIdle());
}

TEST_F(SlideThreeTest, ATileLetGoDuringAPauseIsReleasedAfterIt) {
  // A fresh deal has one gap. If it is at {3, 3}, then {0, 0} must hold a tile.
  App().GetInput().PointerDown(0, World(Board().At({3, 3}).IsEmpty() ? Vec2Int(0, 0) : Vec2Int(3, 3)));
  game().Step();
  game().Back();
  App().GetInput().PointerUp(0, {});
  game().Tap("No");
  // The release came while the dialog was open, so the tile is still held just after it closes and
  // is let go in the frames that follow.
  EXPECT_FALSE(Board().pOperCtrl->IsIdle());
  game().Wait(1);
  EXPECT_TRUE(Board().pOperCtrl->IsIdle());
}

TEST_F(SlideThreeTest, TimeRunningOutDuringTheLastRemovalEndsTheGameOnce) {
  while (Board().nEliminateCount > 0) ASSERT_TRUE(SlideThreeBot::MakeGroup(game()));
  // The count is already 0 here while the last tiles are still going. A time-out after 0.1 seconds
  // makes both endings compete, and the win must stand with one dialog and one ticket spent.
  Board().pTimeBar->InitTime(180, 0.1f, {DataMgr::I().pMain.Get(), &MiniGameScene::GameFinish});
  Board().pTimeBar->Play();
  game().Wait(1);
  game().Back();
  game().Wait(1);
  EXPECT_THAT(OpenDialogs(), ElementsAre("ParkGameRewardDialog"));
  EXPECT_EQ(game().Get("AmusementParkKlotski"), 2);
  EXPECT_EQ(DataMgr::I().pMain->kGameStatus, GameStatus::Win);
}

}  // namespace
}  // namespace twinpath::GameKlotski

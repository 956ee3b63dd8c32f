/*
 * Plays the task and star chest rewards in a running game. Most tests seed saved values or call
 * Start first, move a task or chest on through the dialogs, the panel or the managers, and then
 * compare what was gained with the reward of the table row. The row or its reward is read before
 * claiming, because a claim puts the next row in its place. Values have to be seeded before Start,
 * and Relaunch comes before checks on what must have been saved.
 */
#include <set>

#include "framework/dialogs/SceneMgr.h"
#include "mainscreen/rewards/starchest/StarChest.h"
#include "mainscreen/rewards/starchest/StarChestMgr.h"
#include "mainscreen/rewards/tasks/TaskCtr.h"
#include "mainscreen/rewards/tasks/TaskMgr.h"
#include "mainscreen/tables/DataCfg.h"
#include "playerdata/records/DB.h"
#include "support/BoardTest.h"
#include "support/RewardsTest.h"

namespace twinpath {
namespace {

using ExternalTask::TaskCtr;
using ExternalTask::TaskType;
using testing::ElementsAre;

class Tasks : public RewardsTest {
 protected:
  static std::vector<int> RunningIds() {
    std::vector<int> ids;
    for (const auto& row : Global::pTask().Get()) ids.push_back(row->id);
    return ids;
  }
  // Takes the topmost dialog away at once; back() needs at least one to be showing, so call it
  // only after something has opened a popup.
  static void DropPopup() { SceneMgr::showingDialogs().back()->Destroy(); }
};

using StarChests = Tasks;
using TasksInALevel = BoardTest;

TEST_F(Tasks, ACompletedTaskIsClaimedOnceFromTheList) {
  // Task 101 is one tile short of its 150, while 9 wins are more than the 3 that 201 asks for, so
  // just the second can be claimed.
  game().Set("NewTask_Block", 149);
  game().Set("NewTask_Lv", 9);
  Start(5);
  EXPECT_THAT(RunningIds(), ElementsAre(101, 201));
  EXPECT_TRUE(game().FindNode("TaskBtn/Mark"));
  const std::string reward = Global::pTask().Get()[1]->rew;

  Open("TaskBtn", "TaskDialog");
  EXPECT_TRUE(IsTextVisible("149/150") && IsTextVisible("3/3"));
  EXPECT_FALSE(game().FindControl("Tiles/Claim"));
  // Two quick taps must pay once: after the relaunch one reward is gained and sumCompleteNum is 1.
  DoubleTap("Levels/Claim");
  game().Back();
  TakeFromPopup();
  // The surplus is not carried over: 9 wins counted against 3 still leave the next task at 0.
  EXPECT_TRUE(IsTextVisible("0/3"));
  EXPECT_FALSE(game().FindControl("Levels/Claim"));
  game().Back();
  AwaitClosed(game(), "TaskDialog");
  EXPECT_FALSE(game().FindNode("TaskBtn/Mark"));

  Relaunch();
  EXPECT_EQ(Gained(), Worth(reward));
  EXPECT_THAT(RunningIds(), ElementsAre(101, 202));
  EXPECT_EQ(Global::pTask().GetTaskValue(TaskType::Lv), 0);
  EXPECT_EQ(DB::Task().D().detail.sumCompleteNum, 1);
}

TEST_F(Tasks, ThePanelShowsTheNearestTaskAndCommitsBoth) {
  Start(5);
  TaskCtr& panel = Build(R"({ "use": "Rewards/TaskPanel" })").Get<TaskCtr>();
  // Stages one won level as temporary values of both tasks; Init then tells whether the task it
  // shows is complete.
  const auto win = [&](int tiles) {
    Global::pTask().ModifyTaskTemValue(TaskType::Block, tiles);
    Global::pTask().ModifyTaskTemValue(TaskType::Lv, 1);
    return panel.Init();
  };
  std::vector<bool> answers;
  const Callback<bool> note{&panel, [&](bool completed) { answers.push_back(completed); }};

  // 1 of 3 levels is nearer to its goal than 20 of 150 tiles, so the level task is shown. Its old
  // count stays up until PlayAnim moves it on.
  EXPECT_FALSE(win(20));
  EXPECT_TRUE(IsTextVisible("0/3"));
  panel.PlayAnim(note);
  game().Wait(0.6f);
  EXPECT_TRUE(IsTextVisible("1/3"));

  // The tiles now come to 220 of 150 against 2 of 3 levels, so the panel changes to the tile task
  // and starts from its old 20.
  EXPECT_TRUE(win(200));
  EXPECT_TRUE(IsTextVisible("20/150"));
  const std::string reward = Global::pTask().Get()[0]->rew;
  panel.PlayAnim(note);
  TakeFromPopup();
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_EQ(Gained(), Worth(reward));
  // The paid task starts again from 0 without the 70 tiles left over, and the task that was not
  // shown still keeps its second win.
  EXPECT_EQ(game().Get("NewTask_Block"), 0);
  EXPECT_EQ(game().Get("NewTask_Lv"), 2);
}

TEST_F(TasksInALevel, AWinCountsEveryTileAndTheLevel) {
  Play({"aabb", "ccdd"});
  LinkBot(game()).PlayLevel();
  AwaitDialog(game(), "WinDialog");
  EXPECT_TRUE(game().WaitUntil([] { return IsTextVisible("1/3"); }));
  game().Wait(0.1f);
  Relaunch();
  EXPECT_EQ(Global::pTask().GetTaskValue(TaskType::Block), 8);
  EXPECT_EQ(Global::pTask().GetTaskValue(TaskType::Lv), 1);
}

TEST_F(Tasks, AChainRunsInOrderAndThenRepeatsItsLastFour) {
  Start(5);
  std::vector<int> ids;
  for (int i = 0; i < 30; ++i) {
    ids.push_back(RunningIds()[0]);
    // Called directly, Receive moves the chain on without any progress made. The record and the
    // row must belong to the same slot, here 0.
    Global::pTask().Receive(DB::Task().D().infos[0], *Global::pTask().Get()[0], {}, REWARD_PLACE::None);
    DropPopup();
  }
  EXPECT_THAT(std::vector(ids.begin(), ids.begin() + 6), ElementsAre(101, 102, 103, 104, 105, 106));
  // The set folds the 24 later draws together, so it checks which ids come up and not their order.
  EXPECT_THAT(std::set(ids.begin() + 6, ids.end()), ElementsAre(107, 108, 109, 110));
}

TEST_F(Tasks, WhatTheTablesNoLongerHaveIsDrawnAnew) {
  // Neither id fits: 999 has no row and 101 belongs to the other chain. The new row follows from
  // type and index, counted from 0: index 2 gives 203, and 40 lies past the end, so it falls among
  // the four that repeat.
  game().Set("NewTask_Show_Info", R"([{"id":999,"type":1,"index":40},{"id":101,"type":2,"index":2}])");
  game().Set("StarChest_Id", 999);
  Start(5);
  EXPECT_THAT(RunningIds(), ElementsAre(testing::AnyOf(107, 108, 109, 110), 203));
  const int chest = Global::pStarChest().Get()->id;
  EXPECT_GT(chest, 4);
  EXPECT_EQ(game().Get("StarChest_Id"), chest);
}

TEST_F(StarChests, FourComeInOrderAndOnlyTheFirstCannotBeDoubled) {
  Start(5);
  StarChestMgr& chests = Global::pStarChest();
  StarChest& widget = game().FindNode("StarChest")->Get<StarChest>();
  for (int id : {1, 2}) {
    const Row<cfbt_StarChest> chest = chests.Get();
    EXPECT_EQ(chest->id, id);
    // One star short, the chest must not react; two stars too many, it opens and the surplus is
    // lost.
    chests.SetStar(chest->cNum - 1);
    widget.Init();
    EXPECT_FALSE(game().FindControl("StarChest"));

    chests.SetStar(chest->cNum + 2);
    widget.Init();
    DoubleTap("StarChest");
    AwaitDialog(game(), "CurrencyRewardDialog");
    EXPECT_EQ(game().FindControl("DoubleBtn").has_value(), id != 1);
    TakeFromPopup();
    EXPECT_EQ(Gained(), Worth(chest->rew));
    EXPECT_EQ(game().Get("StarChest_Star_Num"), 0);
  }

  // Chest 3 is current here, and Receive returns its successor.
  EXPECT_EQ(chests.Receive()->id, 4);
  std::set<int> later;
  for (int i = 0; i < 100; ++i) later.insert(chests.Receive()->id);
  EXPECT_THAT(later, ElementsAre(5, 6, 7, 8, 9, 10));
}

}  // namespace
}  // namespace twinpath

/*
 * Draws a task's icon, text, progress and reward into the images and texts it is given, and sends
 * the analytics event for taking a reward.
 */
#include "mainscreen/rewards/tasks/TaskView.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/loading/LoadMgr.h"
#include "framework/localisation/LanguageExtend.h"
#include "framework/registry/Global.h"
#include "mainscreen/rewards/RewardItem.h"
#include "mainscreen/rewards/tasks/TaskMgr.h"
#include "playerdata/analytics/SDKAnalytics.h"
#include "playerdata/records/Reward.h"
#include "playerdata/records/Storage.h"

namespace twinpath::ExternalTask {

void TaskView::Show(const cfbt_Task& task) const {
  icon.SetSprite(LoadMgr::LoadSprite(fmt::format("UI/NeedLoading/task-{}", task.type)));
  LanguageExtend::SetLKey(description, task.desc, task.condition);
  // The counter can pass the target, so 23 of 20 is shown as 20/20.
  ShowProgress(std::min(Global::pTask().GetTaskValue(TaskType(task.type)), task.condition), task.condition);

  const Reward reward = ParseReward(task.rew);
  ShowPropIcon(rewardIcon, reward.id);
  rewardCount.SetText(fmt::format("+{}", reward.count));
}

void TaskView::ShowProgress(float done, int target) const {
  // A running count brings fractions: 12.7 of 20 reads 12/20, while the bar fills to 0.635.
  progress.SetText(fmt::format("{}/{}", static_cast<int>(done), target));
  bar.SetFillAmount(done / target);
}

// MaxLevel is an index from 0, so one is added to give the number that the level select shows.
void ReportTaskReward(const cfbt_Task& task) {
  SDKAnalytics::I()
      .Track("Task_Reward")
      .Add("TaskType", task.type)
      .Add("TaskID", task.id)
      .Add("Level_ID", Storage::MaxLevel() + 1)
      .Add("TaskItem", task.rew)
      .Add("IsNew", Global::bFirstDay())
      .Send();
}

}  // namespace twinpath::ExternalTask

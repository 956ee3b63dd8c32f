#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mainscreen/tables/Rows.h"

namespace twinpath::ExternalTask {

/// The pieces that show a task, in the list and in the win dialog alike.
struct TaskView {
  Image& icon;
  Text& description;
  Image& bar;
  Text& progress;
  Image& rewardIcon;
  Text& rewardCount;

  /// With its committed progress.
  void Show(const cfbt_Task& task) const;
  void ShowProgress(float done, int target) const;
};

/// Tells the analytics that the player takes a task's reward.
void ReportTaskReward(const cfbt_Task& task);

}  // namespace twinpath::ExternalTask

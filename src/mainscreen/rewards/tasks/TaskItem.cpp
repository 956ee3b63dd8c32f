/*
 * Draws one running task, enables its button once the committed counter reaches the target, and on
 * a click pays it through TaskMgr, redrawing when the popup is done.
 */
#include "mainscreen/rewards/tasks/TaskItem.h"

#include "framework/registry/Global.h"
#include "mainscreen/rewards/tasks/TaskMgr.h"
#include "mainscreen/rewards/tasks/TaskView.h"
#include "playerdata/analytics/SDKAttribution.h"

namespace twinpath::ExternalTask {

void TaskItem::Bind(Fields& fields) {
  fields.Required("receiveBtn", receiveBtn);
  fields.Required("icon", icon);
  fields.Required("bar", bar);
  fields.Required("rewIcon", rewIcon);
  fields.Required("desc", desc);
  fields.Required("progressValue", progressValue);
  fields.Required("rewValue", rewValue);
}

void TaskItem::Init(Row<cfbt_Task> row, const TInfo& task) {
  cfg = std::move(row);
  info = task;
  _set();
}

void TaskItem::_set() {
  TaskView{*icon, *desc, *bar, *progressValue, *rewIcon, *rewValue}.Show(*cfg);
  isCanClick = Global::pTask().GetTaskValue(info.type) >= cfg->condition;
  receiveBtn->SetInteractable(isCanClick);
}

void TaskItem::_receive() {
  // Lowers the flag while reading it, so a second click before the popup is done returns here;
  // `_set` works it out again.
  if (!std::exchange(isCanClick, false)) return;
  ReportTaskReward(*cfg);
  SDKAttribution::I().TrackOne("Function_Finish_Task");
  // Has to precede Receive, whose callback undoes it.
  stopCloseCallback(true);
  const auto afterPopup = [this] {
    _set();
    stopCloseCallback(false);
  };
  Global::pTask().Receive(info, *cfg, {this, afterPopup}, REWARD_PLACE::AdTaskDouble);
}

}  // namespace twinpath::ExternalTask

/*
 * Picks the running task closest to its target, counting the level just played, and animates that
 * level's share on the row. Init takes copies of the running tasks and their table rows, which
 * match by index, and draws the choice. PlayAnim counts up and then hands over to Settle, which
 * commits the progress and pays a finished task. Init has to come first, since the rest reads
 * those copies and `index`.
 */
#include "mainscreen/rewards/tasks/TaskCtr.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "framework/audio/AudioMgr.h"
#include "framework/registry/Global.h"
#include "framework/tweens/TweenMgr.h"
#include "mainscreen/rewards/tasks/TaskMgr.h"
#include "playerdata/records/DB.h"

namespace twinpath::ExternalTask {
namespace {

constexpr float kCountSeconds = 0.5f;

}  // namespace

void TaskCtr::Bind(Fields& fields) {
  fields.Required("valueTex", valueTex);
  fields.Required("descTex", descTex);
  fields.Required("rewTex", rewTex);
  fields.Required("taskIcon", taskIcon);
  fields.Required("progressImg", progressImg);
  fields.Required("rewIcon", rewIcon);
}

bool TaskCtr::Init() {
  infos = DB::Task().D().infos;
  cfgs = Global::pTask().Get();
  return _refresh();
}

int TaskCtr::ProgressOf(int task) const {
  const TaskMgr& tasks = Global::pTask();
  const TaskType type = infos.at(task).type;
  return std::min(tasks.GetTaskValue(type) + tasks.GetTemVale(type), cfgs.at(task)->condition);
}

bool TaskCtr::_refresh() {
  // Divides as double, since whole numbers would turn an unfinished task's ratio into 0.
  const auto ratio = [this](int task) {
    return static_cast<double>(ProgressOf(task)) / cfgs[task]->condition;
  };
  index = 0;
  // A tie keeps the earlier task: 5 of 10 is not replaced by 10 of 20.
  for (int task = 1; task < std::ssize(infos); ++task) {
    if (ratio(task) > ratio(index)) index = task;
  }
  View().Show(*cfgs.at(index));
  return ProgressOf(index) == cfgs[index]->condition;
}

void TaskCtr::PlayAnim(Callback<bool> cback) {
  const int target = cfgs.at(index)->condition;
  // Begins where Show left the bar: with 12 committed, 5 from the level and a target of 20, the
  // count runs from 12 to 17.
  const float start = std::min(Global::pTask().GetTaskValue(infos[index].type), target);
  const float end = ProgressOf(index);
  TweenMgr::NumberTo(kCountSeconds, start, end,
                     {this, [this, target](float done) { View().ShowProgress(done, target); }})
      .OnComplete(this, [this, cback] { Settle(cback); });
}

void TaskCtr::Settle(Callback<bool> cback) {
  Global::pTask().CommitLevel();
  const cfbt_Task& task = *cfgs[index];
  if (ProgressOf(index) < task.condition) return cback(false);

  AudioMgr::I().PlaySound("getRew");
  ReportTaskReward(task);
  const auto afterPopup = [this, cback] {
    _refresh();
    cback(true);
  };
  Global::pTask().Receive(infos[index], task, {this, afterPopup}, REWARD_PLACE::AdTaskDouble);
}

}  // namespace twinpath::ExternalTask

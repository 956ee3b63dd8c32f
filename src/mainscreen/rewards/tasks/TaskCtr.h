#pragma once

#include <vector>

#include "mainscreen/rewards/tasks/TaskView.h"
#include "mainscreen/tables/Table.h"
#include "playerdata/records/TInfo.h"

namespace twinpath::ExternalTask {

/// The win dialog's row with the task that is nearest completion. It also commits the level's progress.
class TaskCtr : public Component {
 public:
  /// Draws the row; true when this level completes the task in it.
  bool Init();
  /// Counts the level's progress up and commits it. `cback` hears whether the task was completed, and in that
  /// case runs after its reward popup.
  void PlayAnim(Callback<bool> cback);

  void Bind(Fields& fields) override;

 private:
  /// Chooses the task and draws it; true when it is complete.
  bool _refresh();
  void Settle(Callback<bool> cback);
  /// Of one running task, with this level's share and no further than its target.
  int ProgressOf(int task) const;
  TaskView View() const { return {*taskIcon, *descTex, *progressImg, *valueTex, *rewIcon, *rewTex}; }

  Ref<Text> valueTex, descTex, rewTex;
  Ref<Image> taskIcon, progressImg, rewIcon;
  /// Which of the running tasks is shown.
  int index = 0;
  std::vector<TInfo> infos;
  Table<cfbt_Task> cfgs;
};

}  // namespace twinpath::ExternalTask

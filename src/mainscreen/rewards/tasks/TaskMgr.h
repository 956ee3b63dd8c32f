#pragma once

#include <map>

#include "engine/core/Callback.h"
#include "mainscreen/tables/Rows.h"
#include "mainscreen/tables/Table.h"
#include "playerdata/ads/AdPlaces.h"
#include "playerdata/records/TInfo.h"

namespace twinpath::ExternalTask {

/// Keeps one task of each type running, counts their progress and pays them.
class TaskMgr : public Object {
 public:
  /// The progress of the level in play. A win commits it; every other way out of the level clears it.
  std::map<TaskType, int> temValue;

  /// Deals the first tasks, and replaces any that the table no longer has.
  void Init();

  /// Adds to the uncommitted progress, or with `isDirect` sets it.
  void ModifyTaskTemValue(TaskType type, int value, bool isDirect = false);
  int GetTemVale(TaskType type) const;
  /// The committed progress.
  int GetTaskValue(TaskType type) const;
  /// Stages an addition in the task record's write buffer, or with `isDirect` sets the counter at once.
  void ModifyTaskValue(TaskType type, int value, bool isDirect);
  /// Moves the level's progress into the record.
  void CommitLevel();

  /// The rows of the running tasks, in the record's order.
  Table<cfbt_Task> Get() const;
  bool IsCanReceive() const;
  /// Pays a completed task through the reward popup, and starts the next one of its type.
  void Receive(const TInfo& info, const cfbt_Task& cfg, Callback<> cback, REWARD_PLACE place);

 private:
  void _save(bool complete);
};

}  // namespace twinpath::ExternalTask

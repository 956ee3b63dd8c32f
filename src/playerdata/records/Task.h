#pragma once

#include <vector>

#include "playerdata/records/DBNames.h"
#include "playerdata/records/Record.h"
#include "playerdata/records/TInfo.h"

namespace twinpath::DBStruct {

/// Totals over all tasks so far.
struct TaskDetail {
  int sumCompleteNum = 0;

  void Describe(auto&& field) { field("sumCompleteNum", sumCompleteNum); }
};

/// The running tasks and their progress.
struct Task : Record<Task> {
  static constexpr std::string_view kCollection = DBNames::Tasks;

  TaskDetail detail;
  /// One of each type, or none yet.
  std::vector<ExternalTask::TInfo> infos;
  /// The progress, indexed by `TaskType`; index 0 belongs to no type.
  std::vector<int> types;

  void Describe(auto&& field) {
    field("detail", detail);
    field("infos", infos);
    field("types", types);
  }

  void InitData();
  void ReadLocalData();
  void Repair();
};

}  // namespace twinpath::DBStruct

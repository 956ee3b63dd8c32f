/*
 * Resets, loads and repairs the running tasks and their counters.
 */
#include "playerdata/records/Task.h"

#include <algorithm>

#include "playerdata/records/GEnum.h"
#include "playerdata/records/Limits.h"
#include "playerdata/records/Mirror.h"

namespace twinpath::DBStruct {

using ExternalTask::TaskType;
using ExternalTask::TInfo;

void Task::InitData() {
  *this = {};
  // Sizes the counters, which the reset has just emptied. `ReadLocalData` loops over that size, so
  // without this it would read no counter.
  Repair();
}

void Task::ReadLocalData() {
  Mirror::Read(Mirror::KeyOf(kCollection, "detail.sumCompleteNum"), detail.sumCompleteNum);
  Mirror::Read(GEnum::Task::TASKINFO, infos);
  for (size_t i = 0; i < types.size(); ++i) Mirror::Read(GEnum::Task::Counter(TaskType(i)), types[i]);
}

void Task::Repair() {
  const std::vector<TaskType> all = MembersOf<TaskType>();
  // `TaskType` starts at 1, so its two members need three slots. New slots are 0.
  types.resize(all.size() + 1);
  for (int& progress : types) Limits::ConfineCounts({&progress});
  Limits::ConfineCounts({&detail.sumCompleteNum});
  // With no running tasks the task manager deals a whole new set.
  if (!std::ranges::is_permutation(infos, all, {}, &TInfo::type)) infos.clear();
  for (TInfo& info : infos) Limits::ConfineCounts({&info.index});
}

}  // namespace twinpath::DBStruct

/*
 * Runs one chain of table rows per task type: deals a row, counts towards it, pays it and deals
 * the next. Level progress gathers in `temValue` until CommitLevel moves it to the record's
 * counters, which decide whether a task can be received. Init has to run before Get is used, since
 * it gives every type a task whose row is in the table.
 */
#include "mainscreen/rewards/tasks/TaskMgr.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/extend/MMath.h"
#include "mainscreen/rewards/Payout.h"
#include "mainscreen/tables/DataCfg.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/GEnum.h"

namespace twinpath::ExternalTask {
namespace {

/// A chain is handed out in order up to its last few rows, which then repeat at random.
constexpr int kRepeatingRows = 4;

DBStruct::Task& Record() { return DB::Task().D(); }

Table<cfbt_Task> ChainOf(TaskType type) {
  return Where(DataCfg::cfbt_Tasks(), &cfbt_Task::type, static_cast<int>(type));
}

// Points into the record's vector, so adding a task there can leave an earlier pointer dangling.
TInfo* Running(TaskType type) {
  const auto task = std::ranges::find(Record().infos, type, &TInfo::type);
  return task == Record().infos.end() ? nullptr : &*task;
}

/// Gives `task` the next row of its chain.
void OrderCfg_(TInfo& task) {
  // With 10 rows, `index` 0 to 5 deals positions 0 to 5 and moves on; at 6 it stays, and a random
  // one of 6 to 9 is dealt. The chain needs at least kRepeatingRows rows, or `inOrder` falls below
  // zero.
  const Table<cfbt_Task> chain = ChainOf(task.type);
  const int inOrder = std::ssize(chain) - kRepeatingRows;
  const int position = task.index < inOrder ? task.index++ : inOrder + MMath::Random(kRepeatingRows);
  task.id = chain.at(position)->id;
}

}  // namespace

void TaskMgr::Init() {
  bool changed = false;
  for (TaskType type : MembersOf<TaskType>()) {
    TInfo* task = Running(type);
    // Looks in the type's own chain, so a row that has changed type counts as gone. A replaced
    // task keeps its `index` and goes on from there.
    if (task && FindById(ChainOf(type), task->id)) continue;
    OrderCfg_(task ? *task : Record().infos.emplace_back(TInfo{.type = type}));
    changed = true;
  }
  if (changed) _save(false);
}

void TaskMgr::ModifyTaskTemValue(TaskType type, int value, bool isDirect) {
  temValue[type] = isDirect ? value : GetTemVale(type) + value;
}

int TaskMgr::GetTemVale(TaskType type) const {
  const auto entry = temValue.find(type);
  return entry == temValue.end() ? 0 : entry->second;
}

int TaskMgr::GetTaskValue(TaskType type) const { return Record().types.at(static_cast<int>(type)); }

void TaskMgr::ModifyTaskValue(TaskType type, int value, bool isDirect) {
  if (!Running(type)) return;
  const int slot = static_cast<int>(type);
  const std::string key = GEnum::Task::Counter(type);
  if (!isDirect) return DB::Task().Pool().ModifyInt(fmt::format("types.|List<int>-{}", slot), value, key);
  Record().types.at(slot) = value;
  Mirror::Write(key, value);
  DB::Task().Set("types", Record().types);
}

void TaskMgr::CommitLevel() {
  for (const auto& [type, value] : temValue) ModifyTaskValue(type, value, false);
  // Emptied after the loop, so a second commit adds nothing.
  temValue.clear();
  DB::Task().Pool().Save();
}

Table<cfbt_Task> TaskMgr::Get() const {
  Table<cfbt_Task> rows;
  // Adds one row per task, so callers can pair the result with `infos` by index.
  for (const TInfo& task : Record().infos) rows.push_back(FindById(DataCfg::cfbt_Tasks(), task.id));
  return rows;
}

bool TaskMgr::IsCanReceive() const {
  return std::ranges::any_of(Get(), [this](const Row<cfbt_Task>& row) {
    return GetTaskValue(TaskType(row->type)) >= row->condition;
  });
}

void TaskMgr::Receive(const TInfo& info, const cfbt_Task& cfg, Callback<> cback, REWARD_PLACE place) {
  TInfo* task = Running(info.type);
  Check(task != nullptr, "only a running task can be received");
  // Drops what exceeds the target: 23 towards 20 does not carry 3 into the next task.
  ModifyTaskValue(task->type, 0, true);
  Payout::InPopup({ParseReward(cfg.rew)}, place, std::move(cback));
  OrderCfg_(*task);
  _save(true);
}

void TaskMgr::_save(bool complete) {
  DB::Task().Add_("infos", Record().infos, GEnum::Task::TASKINFO);
  if (complete) DB::Task().Add_("detail.sumCompleteNum", ++Record().detail.sumCompleteNum);
  DB::Task().Send();
}

}  // namespace twinpath::ExternalTask

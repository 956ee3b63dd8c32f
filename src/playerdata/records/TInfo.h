#pragma once

namespace twinpath::ExternalTask {

/// What a task counts: tiles removed, or levels won.
enum class TaskType { Block = 1, Lv = 2 };

/// One running task.
struct TInfo {
  /// The id of its row in the task table.
  int id = 0;
  TaskType type = TaskType::Block;
  /// The position, among the rows of its type, of the row to take next.
  int index = 0;

  void Describe(auto&& field) {
    field("id", id);
    field("type", type);
    field("index", index);
  }
};

}  // namespace twinpath::ExternalTask

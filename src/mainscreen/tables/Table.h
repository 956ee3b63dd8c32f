#pragma once

#include <memory>
#include <vector>

namespace twinpath {

/// A row of a table. Whoever holds one keeps it when the table is loaded anew.
template <class T>
using Row = std::shared_ptr<const T>;

template <class T>
using Table = std::vector<Row<T>>;

/// Empty when there is no such row.
template <class T>
Row<T> FindById(const Table<T>& table, const decltype(T::id)& id) {
  for (const Row<T>& row : table) {
    if (row->id == id) return row;
  }
  return nullptr;
}

/// The rows that have `value` in a column, in table order: `Where(tasks, &cfbt_Task::type, 1)`.
template <class T>
Table<T> Where(const Table<T>& table, int T::*column, int value) {
  Table<T> rows;
  for (const Row<T>& row : table) {
    if ((*row).*column == value) rows.push_back(row);
  }
  return rows;
}

}  // namespace twinpath

#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

/// Owning handles for SQLite, and its result codes as exceptions.
namespace twinpath::sqlite {

class Error : public std::runtime_error {
 public:
  explicit Error(int code) : std::runtime_error(sqlite3_errstr(code)), code_(code) {}

  /// Whether the file's content is to blame rather than the disk. Our statements are fixed, so a general
  /// error means that the table they name is gone.
  bool IsDamage() const {
    return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB || code_ == SQLITE_ERROR ||
           code_ == SQLITE_TOOBIG || code_ == SQLITE_CONSTRAINT;
  }

 private:
  int code_;
};

struct Closer {
  void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, Closer>;
using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

inline void Check(int code) {
  if (code != SQLITE_OK) throw Error(code);
}

inline Database Open(const std::filesystem::path& file, int flags) {
  sqlite3* handle = nullptr;
  const int code = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
  Database database(handle);
  Check(code);
  return database;
}

inline void Execute(const Database& database, const char* sql) {
  Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

inline Statement Prepare(const Database& database, const char* sql) {
  sqlite3_stmt* handle = nullptr;
  Check(sqlite3_prepare_v2(database.get(), sql, -1, &handle, nullptr));
  return Statement(handle);
}

/// Moves to the next row. After the last it returns false, and the statement can be bound and run again.
inline bool Step(const Statement& statement) {
  if (sqlite3_step(statement.get()) == SQLITE_ROW) return true;
  Check(sqlite3_reset(statement.get()));
  return false;
}

}  // namespace twinpath::sqlite

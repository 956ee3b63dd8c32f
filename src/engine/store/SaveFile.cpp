#include "engine/store/SaveFile.h"

#include <fmt/core.h>
#include <unistd.h>

#include <ranges>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>

namespace twinpath {
namespace {

namespace fs = std::filesystem;

/// No database is shorter than one page of the smallest size.
constexpr std::uintmax_t kSmallestDatabase = 512;
/// Rows are numbered from 1 as they are added; a save has a few thousand at most.
constexpr int kLastSalvagedRow = 20'000;

fs::path WithSuffix(fs::path path, std::string_view suffix) { return path += suffix; }
fs::path LogOf(const fs::path& database) { return WithSuffix(database, "-wal"); }

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

/// Adds a (key, value) row to `values`, unless it holds something that we never write.
void ReadRow(sqlite3_stmt* row, SaveFile::Values& values) {
  if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return;
  const std::string key = TextAt(row, 0);
  switch (sqlite3_column_type(row, 1)) {
    case SQLITE_INTEGER:
      if (std::in_range<int>(sqlite3_column_int64(row, 1))) values[key] = sqlite3_column_int(row, 1);
      break;
    case SQLITE_FLOAT: values[key] = static_cast<float>(sqlite3_column_double(row, 1)); break;
    case SQLITE_TEXT: values[key] = TextAt(row, 1); break;
  }
}

void ReadRows(const sqlite::Database& database, SaveFile::Values& values) {
  const auto rows = sqlite::Prepare(database, "SELECT key, value FROM store");
  while (sqlite::Step(rows)) ReadRow(rows.get(), values);
}

void Bind(const sqlite::Statement& statement, int index, int value) {
  sqlite::Check(sqlite3_bind_int(statement.get(), index, value));
}

void Bind(const sqlite::Statement& statement, int index, float value) {
  sqlite::Check(sqlite3_bind_double(statement.get(), index, value));
}

void Bind(const sqlite::Statement& statement, int index, const std::string& value) {
  sqlite::Check(
      sqlite3_bind_text64(statement.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
}

/// Writes the rows of `keys`, and deletes those that `values` lacks.
void WriteRows(const sqlite::Database& database, const SaveFile::Values& values, const auto& keys) {
  const auto write = sqlite::Prepare(
      database, "INSERT INTO store VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2");
  const auto erase = sqlite::Prepare(database, "DELETE FROM store WHERE key = ?1");
  for (const std::string& key : keys) {
    const auto entry = values.find(key);
    const bool kept = entry != values.end();
    const sqlite::Statement& statement = kept ? write : erase;
    Bind(statement, 1, key);
    if (kept) std::visit([&](const auto& value) { Bind(statement, 2, value); }, entry->second);
    sqlite::Step(statement);
  }
}

void CreateDatabase(const fs::path& path, const SaveFile::Values& values) {
  fs::remove(path);
  const auto database = sqlite::Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // Small pages make commits small, and a damaged page takes few keys with it.
  sqlite::Execute(database,
                  "PRAGMA page_size = 1024; PRAGMA journal_mode = MEMORY;"
                  "BEGIN; CREATE TABLE store (key TEXT PRIMARY KEY, value)");
  WriteRows(database, values, std::views::keys(values));
  sqlite::Execute(database, "COMMIT; PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL");
}

/// Whether closing the connection folds the log into the file.
void SetCheckpointOnClose(const sqlite::Database& database, bool on) {
  sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr);
}

}  // namespace

SaveFile::SaveFile(const fs::path& path) : path_(fs::absolute(path)), lock_(path_) {}

SaveFile::~SaveFile() {
  if (database_) SetCheckpointOnClose(database_, true);
}

SaveFile::Values SaveFile::Load() {
  Values values;
  std::error_code sizeError;
  const std::uintmax_t size = fs::file_size(path_, sizeError);
  if (sizeError == std::errc::no_such_file_or_directory) return values;
  if (size < kSmallestDatabase) {
    // SQLite would take an empty file for a new database, and delete its log.
    metDamage_ = true;
    return values;
  }
  try {
    Connect();
    ReadRows(database_, values);
    Verify();
    sound_ = true;
  } catch (const sqlite::Error& error) {
    if (!error.IsDamage()) {
      throw StoreError(fmt::format("The save {} cannot be opened ({}).", path_.string(), error.what()));
    }
    Fail(error);
    Salvage(values);
  }
  return values;
}

bool SaveFile::Save(const Values& values, const std::set<std::string>& changed) {
  if (sound_) {
    try {
      Update(values, changed);
      return true;
    } catch (const sqlite::Error& error) {
      Fail(error);
      if (sound_) return false;
    }
  }
  try {
    Replace(values);
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

void SaveFile::Connect() {
  database_ = sqlite::Open(path_, SQLITE_OPEN_READWRITE);
  // After a failure the files are left exactly as they are.
  SetCheckpointOnClose(database_, false);
  // The exclusive lock spares the shared-memory file, so the save opens on a full disk too.
  sqlite::Execute(database_, "PRAGMA locking_mode = EXCLUSIVE");
  // A value that has been replaced by its sealed form must not linger in a free page.
  sqlite::Execute(database_, "PRAGMA secure_delete = ON");
}

void SaveFile::Verify() {
  const auto check = sqlite::Prepare(database_, "PRAGMA integrity_check(1)");
  const bool intact = sqlite::Step(check) && TextAt(check.get(), 0) == "ok";
  const bool headerForbidsWrites =
      sqlite3_db_readonly(database_.get(), "main") && access(path_.c_str(), W_OK) == 0;
  if (!intact || headerForbidsWrites) throw sqlite::Error(SQLITE_CORRUPT);
}

void SaveFile::Salvage(Values& values) {
  try {
    Connect();
    // Makes SQLite put up with a file that is shorter than its header says.
    sqlite::Execute(database_, "PRAGMA writable_schema = ON");
    // A scan ends at the first bad page; asking for each row by its number gets past it.
    const auto row = sqlite::Prepare(database_, "SELECT key, value FROM store WHERE rowid = ?1");
    for (int number = 1; number <= kLastSalvagedRow; ++number) {
      Bind(row, 1, number);
      if (sqlite3_step(row.get()) == SQLITE_ROW) ReadRow(row.get(), values);
      sqlite3_reset(row.get());
    }
  } catch (const sqlite::Error&) {
    // Not even the table's description is left.
  }
  database_.reset();
}

void SaveFile::Update(const Values& values, const std::set<std::string>& changed) {
  if (!database_) Connect();
  // A commit only appends to the log. The disk is waited for once in 4 MiB of it, when the log is folded in.
  sqlite::Execute(database_, "PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 4096; BEGIN");
  WriteRows(database_, values, changed);
  sqlite::Execute(database_, "COMMIT");
}

void SaveFile::Replace(const Values& values) {
  const fs::path fresh = WithSuffix(path_, ".new");
  CreateDatabase(fresh, values);
  if (fs::exists(path_)) SetAside();
  fs::remove(LogOf(path_));
  fs::rename(fresh, path_);
  sound_ = true;
}

void SaveFile::SetAside() const {
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = WithSuffix(path_, fmt::format(".damaged-{}", number));
  }
  // Copied rather than moved, so that there is no moment without a save. The copy gets its name last, so that
  // attempts on a full disk do not pile up.
  const fs::path partial = WithSuffix(aside, ".part");
  constexpr auto kOverwrite = fs::copy_options::overwrite_existing;
  if (fs::exists(LogOf(path_))) fs::copy_file(LogOf(path_), LogOf(aside), kOverwrite);
  fs::copy_file(path_, partial, kOverwrite);
  fs::rename(partial, aside);
}

void SaveFile::Fail(const sqlite::Error& error) {
  // Closing rolls back, and the next attempt starts from what is on the disk.
  database_.reset();
  std::error_code unknown;
  const bool gone = !fs::exists(path_, unknown) && !unknown;
  if (error.IsDamage() || gone) sound_ = false;
  if (error.IsDamage()) metDamage_ = true;
}

}  // namespace twinpath

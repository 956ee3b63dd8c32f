#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/store/SaveLock.h"
#include "engine/store/Sqlite.h"

namespace twinpath {

/// The SQLite file behind a `KeyValueStore`. Wherever the process is killed, it holds one whole commit.
class SaveFile {
 public:
  using Values = KeyValueStore::Values;

  explicit SaveFile(const std::filesystem::path& path);
  ~SaveFile();

  /// All that can be read. Throws `StoreError` when the system denies access: the save may be fine then, and
  /// starting afresh would hide it.
  Values Load();

  /// Brings the `changed` keys of the file in line with `values`. A missing or damaged file is written anew,
  /// the damaged one being kept as "<name>.damaged-<n>". Returns false when the disk refuses.
  bool Save(const Values& values, const std::set<std::string>& changed);

  /// False while the file is missing or damaged.
  bool IsSound() const { return sound_; }
  bool MetDamage() const { return metDamage_; }

 private:
  void Connect();
  void Verify();
  void Salvage(Values& values);
  void Update(const Values& values, const std::set<std::string>& changed);
  void Replace(const Values& values);
  void SetAside() const;
  void Fail(const sqlite::Error& error);

  std::filesystem::path path_;
  SaveLock lock_;
  sqlite::Database database_;
  bool sound_ = false;
  bool metDamage_ = false;
};

}  // namespace twinpath

#pragma once

#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/store/StoreError.h"

namespace twinpath {

class SaveFile;

/// The player's persistent map from keys to ints, floats and strings. It is read and written in memory, and
/// `Commit` carries the changes to the disk, all of them or none.
class KeyValueStore {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  enum class Trouble {
    DamagedSave,  ///< The file was set aside, and all that could be read of it was kept.
    CannotSave,   ///< The disk takes no writes; they wait in memory until it does.
  };

  /// While the disk takes no writes, `Commit` tries it again only this long after the last try.
  static constexpr double kRetrySeconds = 2;

  /// Throws `StoreError` when the folder is unwritable or another copy of the game holds this save.
  explicit KeyValueStore(const std::filesystem::path& file);
  /// Commits, also before the time to try again.
  ~KeyValueStore();

  const Value* Find(std::string_view key) const;
  bool Has(std::string_view key) const;
  std::vector<std::string> Keys() const;
  const Values& All() const { return values_; }

  /// A value of another type reads as missing.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  void Set(std::string_view key, Value value);
  void Delete(std::string_view key);
  void DeleteAll();

  /// Saves all writes since the last commit in one transaction. Call it once a frame with the game's time, in
  /// seconds; it is free when nothing changed.
  void Commit(double now);
  /// The game's time from which `Commit` has something to do: infinite while all is saved.
  double NextCommit() const;

  /// The next thing to tell the player. Each kind of trouble is handed out once.
  std::optional<Trouble> TakeTrouble();
  bool HasTroubleToTell() const;

 private:
  static constexpr double kNoWait = -std::numeric_limits<double>::infinity();

  bool HasUnsaved() const;
  void Save(double now);

  std::unique_ptr<SaveFile> file_;
  Values values_;
  std::set<std::string> unsaved_;
  /// After a failed write, when to try again.
  double retryAt_ = kNoWait;
  std::map<Trouble, bool> told_;
};

}  // namespace twinpath

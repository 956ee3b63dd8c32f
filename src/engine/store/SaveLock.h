#pragma once

#include <filesystem>

namespace twinpath {

/// The sole right to one save. The system takes it back when the process ends, however that happens.
class SaveLock {
 public:
  /// Creates the save's folder. Throws `StoreError` when that is unwritable or the save is already held.
  explicit SaveLock(const std::filesystem::path& save);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

 private:
  int descriptor_ = -1;
};

}  // namespace twinpath

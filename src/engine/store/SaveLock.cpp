/*
 * Makes sure that the save's folder exists and is writable, then holds an exclusive flock on a
 * file beside the save until the destructor closes it.
 */
#include "engine/store/SaveLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "engine/store/StoreError.h"

namespace twinpath {

SaveLock::SaveLock(const std::filesystem::path& save) {
  const std::string folder = save.parent_path().string();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error && faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0) {
    // A file of its own, because the save itself is replaced when it is repaired.
    descriptor_ = open((save.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  }
  if (descriptor_ < 0) {
    // create_directories reports through `error`, but faccessat and open through errno.
    if (!error) error.assign(errno, std::generic_category());
    throw StoreError(fmt::format("The data folder {} cannot be written to ({}).", folder, error.message()));
  }
  // LOCK_NB makes a held lock fail at once instead of waiting for its owner.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // A constructor that throws gets no destructor call, so the descriptor is closed here.
    close(descriptor_);
    throw StoreError(fmt::format("Another copy of the game is already using the save in {}.", folder));
  }
}

SaveLock::~SaveLock() { close(descriptor_); }

}  // namespace twinpath

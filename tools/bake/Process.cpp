/*
 * Starts a program found through PATH, feeds it from one in-memory file and collects both its
 * output streams in another. RunProgram blocks until the child ends, then turns any result but
 * exit code 0 into an exception that quotes the start of the output.
 */
#include "bake/Process.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace twinpath::bake {
namespace {

/// A file in memory. Unlike a pipe it never fills up, so neither side can block the other.
class MemoryFile {
 public:
  explicit MemoryFile(std::string_view content = {}) : descriptor_(memfd_create("bake", MFD_CLOEXEC)) {
    // pwrite leaves the file offset at 0, where the child starts to read. It also fails on the -1
    // of a failed memfd_create, so one test covers both calls.
    if (pwrite(descriptor_, content.data(), content.size(), 0) != std::ssize(content)) {
      throw std::system_error(errno, std::generic_category(), "no temporary file can be made");
    }
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  ~MemoryFile() { close(descriptor_); }

  int Descriptor() const { return descriptor_; }

  /// The start of the content, on one line.
  std::string Summary() const {
    constexpr size_t kLongest = 400;
    std::string text(kLongest, '\0');
    // A failed read returns -1, which counts as no text.
    text.resize(std::max<ssize_t>(0, pread(descriptor_, text.data(), text.size(), 0)));
    std::ranges::replace(text, '\n', ' ');
    // For blank text the search gives npos, and npos + 1 is 0, so all of it is erased.
    return text.erase(text.find_last_not_of(' ') + 1);
  }

 private:
  int descriptor_;
};

}  // namespace

void RunProgram(std::vector<std::string> command, std::string_view input) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const MemoryFile given(input);
  const MemoryFile printed;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, given.Descriptor(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, printed.Descriptor(), STDOUT_FILENO);
  // Both streams share one file offset, so errors and normal output follow each other instead of
  // overwriting.
  posix_spawn_file_actions_adddup2(&actions, printed.Descriptor(), STDERR_FILENO);
  pid_t child = 0;
  // The error comes back as the result, not in errno.
  const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    throw std::runtime_error(fmt::format("{} cannot be started ({})", command[0], std::strerror(error)));
  }

  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(fmt::format("{} failed ({})", command[0], printed.Summary()));
  }
}

}  // namespace twinpath::bake

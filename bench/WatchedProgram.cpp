/*
 * Starts a program with the frame probe preloaded and reads the probe's records from a pipe in
 * place of the program's standard output. A record is a time in nanoseconds, positive for a frame
 * shown and negative for one begun. `Watch` and the methods that take frames all drain the same
 * pipe, so what one call has read is gone for the next.
 */
#include "bench/WatchedProgram.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "bench/Measuring.h"

namespace twinpath::bench {

WatchedProgram::WatchedProgram(std::vector<std::string> command) {
  const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  command.front() = folder / command.front();
  std::vector<char*> arguments;
  // These point into the strings of `command`, which must stay unchanged until the program is
  // spawned.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("there is no pipe to be had");
  frames_ = ends[0];
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  // Set in this process because the spawn passes on `environ`, and removed afterwards so that
  // later children do not load the probe.
  setenv("LD_PRELOAD", (folder / "twinpath-frame-probe.so").c_str(), true);

  const double start = Milliseconds(kWallClock);
  posix_spawn(&id_, arguments.front(), &actions, nullptr, arguments.data(), environ);
  // Leaves the child with the only write end, so that if it dies early `read` returns 0 and the
  // loop ends instead of waiting for ever.
  close(ends[1]);
  int64_t record = 0;
  bool shown = false;
  while (!shown && read(frames_, &record, sizeof record) == sizeof record) shown = record > 0;
  launchMilliseconds_ = Milliseconds(kWallClock) - start;

  unsetenv("LD_PRELOAD");
  posix_spawn_file_actions_destroy(&actions);
  // Blocking was needed to wait for the first frame; from here on a read must return at once when
  // the pipe is empty.
  fcntl(frames_, F_SETFL, O_NONBLOCK);
  if (!shown) throw std::runtime_error(command.front() + " showed no frame");
}

WatchedProgram::~WatchedProgram() {
  kill(id_, SIGTERM);
  waitpid(id_, nullptr, 0);
  close(frames_);
}

WatchedProgram::Activity WatchedProgram::Watch(double seconds) {
  clockid_t allThreads{};
  clock_getcpuclockid(id_, &allThreads);
  // Discards the frames from before the watch, so that only those within it are counted.
  TakeFrames();
  const double busy = MillisecondsOf(
      allThreads, [seconds] { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); });
  // The clock adds up all threads of the program: 30 ms busy in 3 seconds is 1 %, and several busy
  // threads can exceed 100.
  return {static_cast<int>(TakeFrames().size()), 100 * busy / (1000 * seconds)};
}

std::vector<int64_t> WatchedProgram::TakeRecords() {
  std::vector<int64_t> records;
  // Each is written at once, and so comes whole.
  for (int64_t record = 0; read(frames_, &record, sizeof record) == sizeof record;) records.push_back(record);
  return records;
}

// Begun at 10, shown at 12, begun at 20 and begun at 30 gives a shown frame at 12 and an unshown
// one at 20. The last frame stays open in `lastBegun_` and `shown_`, so a later call can finish
// it.
std::vector<WatchedProgram::Frame> WatchedProgram::TakeFramesKeptToo() {
  std::vector<Frame> frames;
  for (const int64_t record : TakeRecords()) {
    const double milliseconds = static_cast<double>(std::abs(record)) / 1e6;
    if (record > 0) {
      frames.push_back({milliseconds, true});
      shown_ = true;
      continue;
    }
    // A frame begins: the one before it showed nothing if nothing was shown since it began.
    if (!shown_) frames.push_back({lastBegun_, false});
    lastBegun_ = milliseconds;
    shown_ = false;
  }
  return frames;
}

std::vector<double> WatchedProgram::TakeFrames() {
  std::vector<double> shown;
  for (const Frame& frame : TakeFramesKeptToo()) {
    if (frame.shown) shown.push_back(frame.milliseconds);
  }
  return shown;
}

void WatchedProgram::Send(const std::string& command) const {
  const std::string line = fmt::format("xdotool search --all --pid {} --name Twinpath {}", id_, command);
  if (std::system(line.c_str()) != 0) throw std::runtime_error(line + " failed");
}

}  // namespace twinpath::bench

/*
 * Reads clocks and the memory of processes, and runs work in a forked child. The child hands its
 * result, or the text of its error, back through a file in a folder that the parent made before
 * the fork.
 */
#include "bench/Measuring.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "support/TempFolder.h"

namespace twinpath::bench {
namespace {

double MebibytesInStatus(pid_t process, std::string_view field) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    // The file counts in kB: "VmRSS: 20480 kB" gives 20, as `stod` skips the blanks and stops at
    // the unit.
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  throw std::runtime_error("the process has ended");
}

}  // namespace

double Milliseconds(clockid_t clock) {
  timespec time{};
  if (clock_gettime(clock, &time) != 0) throw std::runtime_error("the clock cannot be read");
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double Percentile(std::vector<double> samples, int percent) {
  std::ranges::sort(samples);
  // Takes a sample as it is, without interpolating: the median of 15 is index 7, and of 4 it is
  // index 2. An empty list or 100 percent throws.
  return samples.at(samples.size() * percent / 100);
}

double Memory(pid_t process) { return MebibytesInStatus(process, "VmRSS:"); }
double PeakMemory(pid_t process) { return MebibytesInStatus(process, "VmHWM:"); }

std::string InOwnProcess(const std::function<std::string()>& work) {
  const TempFolder folder;
  const pid_t child = fork();
  if (child == 0) {
    try {
      folder.Write("result", work());
      // `_exit` runs no destructors, so the child's copy of `folder` cannot clean up what the
      // parent has yet to read.
      _exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
      folder.Write("result", error.what());
      _exit(EXIT_FAILURE);
    }
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) throw std::runtime_error("it crashed");
  if (WEXITSTATUS(status) != EXIT_SUCCESS) throw std::runtime_error(folder.Read("result"));
  return folder.Read("result");
}

}  // namespace twinpath::bench

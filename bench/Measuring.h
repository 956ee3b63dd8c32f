#pragma once

#include <sys/types.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace twinpath::bench {

inline constexpr clockid_t kWallClock = CLOCK_MONOTONIC;
/// Stands still while other programs have the core.
inline constexpr clockid_t kThreadClock = CLOCK_THREAD_CPUTIME_ID;

double Milliseconds(clockid_t clock);

double MillisecondsOf(clockid_t clock, const auto& work) {
  const double start = Milliseconds(clock);
  work();
  return Milliseconds(clock) - start;
}

double Percentile(std::vector<double> samples, int percent);
inline double Median(std::vector<double> samples) { return Percentile(std::move(samples), 50); }

/// The resident memory of a process in MiB: now, and the most so far.
double Memory(pid_t process);
double PeakMemory(pid_t process);

/// Runs `work` in a process of its own, whose heap and caches no earlier measurement has warmed, and gives
/// what it returns. Throws when it fails.
std::string InOwnProcess(const std::function<std::string()>& work);

}  // namespace twinpath::bench

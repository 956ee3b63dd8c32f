/*
 * Forks a child for each round and gathers the results through files in a temporary folder. The
 * child sends its log to one file, writes its tally to another named after the seed, and gives its
 * verdict as exit status. The parent matches each ended process to its seed, adds up the tallies
 * and reports failures. PlayRound and AddTo must agree on the quoted format of the tally.
 */
#include "soak/Runner.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <iomanip>

#include "support/TempFolder.h"

namespace twinpath::soak {
namespace {

/// Of processor time. A round that takes longer is in an endless loop.
constexpr rlim_t kMostSecondsPerRound = 900;

[[noreturn]] void PlayRound(const Campaign& campaign, int seed, bool verbose, const TempFolder& results) {
  // At the soft limit the system sends SIGXCPU, which ends the process, and the parent then
  // reports the signal. Time spent asleep does not count.
  const rlimit patience{kMostSecondsPerRound, RLIM_INFINITY};
  setrlimit(RLIMIT_CPU, &patience);
  setenv("TMPDIR", results.Path().c_str(), 1);  // so that what a crash leaves behind is removed too
  // The game logs each fault in the data that it is given. A sanitizer's report goes there too.
  if (!verbose && !std::freopen((results / fmt::format("{}.log", seed)).c_str(), "w", stderr)) std::abort();

  // Kept outside the scope below, which must close before std::exit: that call destroys no locals,
  // so the tally file would not be flushed.
  int status = EXIT_SUCCESS;
  {
    Round round(seed, campaign.size);
    round.verbose = verbose;
    try {
      campaign.attack(round);
    } catch (const std::exception& error) {
      std::clearerr(stderr);
      fmt::print(stderr, "{}\n", error.what());
      status = EXIT_FAILURE;
    }
    std::ofstream file(results / std::to_string(seed));
    for (const auto& [heading, counts] : round.tally) {
      for (const auto& [name, count] : counts)
        file << std::quoted(heading) << std::quoted(name) << count << '\n';
    }
  }
  // Exits rather than returns, or the child would carry on with the parent's loop and fork rounds
  // of its own.
  std::exit(status);
}

void AddTo(Tally& tally, const std::string& written) {
  std::istringstream lines(written);
  std::string heading, name;
  for (long count; lines >> std::quoted(heading) >> std::quoted(name) >> count;)
    tally[heading][name] += count;
}

/// A sanitizer's report, or else the last line.
std::string EndOf(const std::string& log) {
  const size_t report = std::min(log.find("==ERROR"), log.find("runtime error"));
  // The search starts before the closing newline: in "a\nb\n" it starts at 2, finds the newline at
  // 1 and returns "b\n". With no newline found, npos + 1 is 0 and the whole log is returned.
  return log.substr(log.rfind('\n', std::min(report, log.size() - 2)) + 1);
}

void Print(const Tally& tally) {
  for (const auto& [heading, counts] : tally) {
    long total = 0;
    std::vector<std::string> entries;
    for (const auto& [name, count] : counts) {
      total += count;
      entries.push_back(fmt::format("{} {}", name, count));
    }
    fmt::print("  {} ({} of {} kinds): {}\n", heading, total, counts.size(), fmt::join(entries, ", "));
  }
}

}  // namespace

bool Run(const Campaign& campaign, int jobs, bool verbose) {
  // Removed by the parent alone, since the children leave by std::exit and never run this
  // destructor.
  const TempFolder results;
  // A round may lay down root's rights for a while.
  std::filesystem::permissions(results.Path(), std::filesystem::perms::group_exec,
                               std::filesystem::perm_options::add);
  std::map<pid_t, int> seeds;
  Tally tally;
  int failed = 0;

  const auto awaitOne = [&] {
    int status = 0;
    const int seed = seeds.extract(wait(&status)).mapped();
    AddTo(tally, results.Read(std::to_string(seed)));
    if (status == 0) return;
    ++failed;
    fmt::print("FAILED{}: twinpath-soak {} --seed {} --size {} --rounds 1 --verbose\n{}",
               WIFSIGNALED(status) ? fmt::format(" ({})", strsignal(WTERMSIG(status))) : "", campaign.name,
               seed, campaign.size, EndOf(results.Read(fmt::format("{}.log", seed))));
  };
  for (int seed = campaign.firstSeed; seed < campaign.firstSeed + campaign.rounds; ++seed) {
    if (std::ssize(seeds) == jobs) awaitOne();
    // Text still in the buffer would be copied into the child and printed a second time when it
    // exits.
    std::fflush(stdout);
    const pid_t child = fork();
    Require(child >= 0, "no process can be started");
    if (child == 0) PlayRound(campaign, seed, verbose, results);
    seeds[child] = seed;
  }
  while (!seeds.empty()) awaitOne();

  fmt::print("{}: {} of {} rounds failed\n", campaign.name, failed, campaign.rounds);
  Print(tally);
  return failed == 0;
}

}  // namespace twinpath::soak

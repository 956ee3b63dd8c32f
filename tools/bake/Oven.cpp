/*
 * Makes the outputs of a plan that are missing or out of date, and keeps their fingerprints in a
 * stamp file beside them. `Bake` drops outputs that the plan no longer has, marks stale ones as
 * unfinished, and runs their jobs in parallel. The stamp is saved again before a failure is
 * thrown, so finished outputs are not baked again next time.
 */
#include "bake/Oven.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "bake/BakeError.h"

namespace twinpath::bake {
namespace {

/// The fingerprint of each baked file. Its paths are relative, so the folder may be moved or copied.
using Stamp = std::map<std::string, Fingerprint>;

constexpr char kStampFile[] = ".stamp";
constexpr Fingerprint kUnfinished = 0;

Stamp ReadStamp(const fs::path& folder) {
  Stamp stamp;
  std::ifstream in(folder / kStampFile);
  Fingerprint fingerprint = 0;
  // The path is the rest of the line and may hold spaces. Without a stamp file the loop ends at
  // once and all outputs count as stale.
  for (std::string output; std::getline(in >> std::hex >> fingerprint >> std::ws, output);) {
    stamp[output] = fingerprint;
  }
  return stamp;
}

void WriteStamp(const fs::path& folder, const Stamp& stamp) {
  std::ostringstream out;
  for (const auto& [output, fingerprint] : stamp) out << std::hex << fingerprint << ' ' << output << '\n';
  WriteFile(folder / kStampFile, out.str());
}

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  // The threads are joined when this vector is destroyed, before `next` goes. `work` must not
  // throw, as that would end the process.
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (std::size_t index = next++; index < count; index = next++) work(index);
    });
  }
}

}  // namespace

std::size_t Bake(const Plan& plan, const fs::path& folder) {
  Stamp stamp = ReadStamp(folder);
  std::erase_if(stamp, [&](const auto& entry) {
    const bool orphaned = !plan.Jobs().contains(entry.first);
    if (orphaned) fs::remove(folder / entry.first);
    return orphaned;
  });

  std::vector<std::string> stale;
  for (const auto& [output, job] : plan.Jobs()) {
    // A new output gets the fingerprint 0 here, the same as `kUnfinished`.
    if (stamp[output] == job.fingerprint && fs::exists(folder / output)) continue;
    stamp[output] = kUnfinished;
    stale.push_back(output);
    fs::create_directories((folder / output).parent_path());
  }
  // Written before the work too, so that an interrupted bake leaves no half-made file marked as good.
  WriteStamp(folder, stamp);

  std::vector<std::exception_ptr> failures(stale.size());
  ForEachInParallel(stale.size(), [&](std::size_t index) {
    const std::string& output = stale[index];
    const Job& job = plan.Jobs().at(output);
    try {
      Blaming(job.source, [&] { job.make(folder / output); });
      // No lock is needed: the key was added before the threads began, and each index has its own
      // entry and failure slot. A job that throws leaves its entry unfinished.
      stamp.at(output) = job.fingerprint;
    } catch (const BakeError&) {
      failures[index] = std::current_exception();
    }
  });
  WriteStamp(folder, stamp);

  // Failures are kept in the plan's order, so the one reported does not depend on which thread
  // failed first.
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
  return stale.size();
}

}  // namespace twinpath::bake

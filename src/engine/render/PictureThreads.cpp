#include "engine/render/PictureThreads.h"

#include <sched.h>

#include <algorithm>
#include <atomic>

namespace twinpath::PictureThreads {
namespace {

/// The helpers lent at this moment, for all the pictures being read.
std::atomic<int> lent = 0;

/// What the game's thread and the loader's leave of the cores.
int MostLent() { return std::max(Cores() - 1 - Loaders(), 0); }

}  // namespace

int Cores() {
  int cores = static_cast<int>(std::thread::hardware_concurrency());
  // Started by `taskset -c 0-7`, the game has eight cores however many the machine has.
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    const int affinity = CPU_COUNT(&allowed);
    cores = cores > 0 ? std::min(cores, affinity) : affinity;
  }
  return std::max(cores, 1);
}

int Loaders() { return std::clamp(Cores() - 1, 1, kMostAtOnce); }

Lent::Lent(int wanted) {
  wanted = std::clamp(wanted, 0, kMostAtOnce);
  const int most = MostLent();
  int before = lent.load();
  do {
    count_ = std::clamp(most - before, 0, wanted);
  } while (count_ > 0 && !lent.compare_exchange_weak(before, before + count_));
}

Lent::~Lent() { lent -= count_; }

}  // namespace twinpath::PictureThreads

#include "desktop/Heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <thread>

namespace twinpath {
namespace {

/// The game's data, a texture page, the backgrounds of two screens while one fades into the other, and the
/// few bands of a background that are read ahead of its texture. Less made the frames that enter the park and
/// the challenge slower; more would pass the memory that the game may take.
constexpr size_t kReserve = 84 << 20;
/// What is needed beyond that comes in huge pages too, which take few faults.
constexpr size_t kRange = 2 * kReserve;
constexpr size_t kHugePage = 2 << 20;

}  // namespace

// All of this is advice: where the system does not take it, the game only loads its pictures more slowly.
void ReserveHeap() {
  // The renderer's loader threads share the one heap, rather than each faulting in a fresh one of its own.
  if (!mallopt(M_ARENA_MAX, 1) || !mallopt(M_MMAP_MAX, 0) || !mallopt(M_TRIM_THRESHOLD, 2 * kRange)) return;
  void* block = std::aligned_alloc(kHugePage, kRange);
  if (!block) return;
  madvise(block, kRange, MADV_HUGEPAGE);
  // Populating changes no contents, so the game may use the memory meanwhile. It goes in steps because the
  // process cannot map anything during one. Without a thread for it, the memory is faulted in as it is used.
  try {
    std::thread([start = reinterpret_cast<uintptr_t>(block)] {
      for (uintptr_t page = start; page < start + kReserve; page += kHugePage) {
        madvise(reinterpret_cast<void*>(page), kHugePage, MADV_POPULATE_WRITE);
      }
    }).detach();
  } catch (const std::system_error&) {
  }
  std::free(block);
}

}  // namespace twinpath

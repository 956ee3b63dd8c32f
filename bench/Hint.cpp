/*
 * Times the hint search on a full board where no pair can be linked, so that it finds nothing to
 * stop at, and counts its allocations. The global `operator new` is replaced to do the counting.
 * The check that no pair is left also warms the search, so it must come before the counted call;
 * the benchmark library then repeats the search for the timing.
 */
#include "linkgame/rules/Hint.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "bench/Setup.h"
#include "drive/BoardView.h"
#include "framework/registry/Global.h"
#include "linkgame/board/SlotControl.h"
#include "linkgame/scene/GameMain.h"

namespace {

// One counter per thread, so that allocations on other threads do not enter the figure.
thread_local size_t allocations = 0;

}  // namespace

void* operator new(size_t bytes) {
  ++allocations;
  if (void* memory = std::malloc(bytes)) return memory;
  throw std::bad_alloc();
}
// Memory from the replaced `operator new` comes from `malloc`, so both forms must give it back
// with `free`.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace twinpath::bench {
namespace {

using namespace GameScene;

constexpr int kWidth = 8, kHeight = 11;

/// As few kinds as the long sides allow, whose tiles must all differ, so as many pairs as there can be.
int DeadEndKind(Cell cell) { return 1 + (3 * cell.x + cell.y) % kHeight; }

class Timing : public benchmark::BenchmarkReporter {
 public:
  double nanoseconds = 0;

  bool ReportContext(const Context&) override { return true; }
  // The time comes in the benchmark's unit, which is nanoseconds because none is set. One
  // benchmark is registered, so the first run is its result.
  void ReportRuns(const std::vector<Run>& runs) override { nanoseconds = runs.front().GetAdjustedCPUTime(); }
};

}  // namespace

void MeasureHint() {
  const int level = FullestLevel();
  const TempFolder folder;
  Driver game(OptionsFor(folder));
  StartAtLevel(game, level);
  SlotControl& board = *Global::pMain()->pSlotCtrl;
  if (std::ssize(board.ltSlots) != kWidth * kHeight) throw DriveError("the board is not 8 x 11");
  for (const auto& tile : board.ltSlots) {
    // The tile is taken out under its old kind and put back under the new one, so the kind must
    // change between the two calls.
    board.RemoveSlotKind(*tile);
    tile->SetType(SlotType::Emty);
    // No row or column holds a kind twice: row 0 reads 1, 4, 7, 10, 2, 5, 8, 11.
    tile->SetKind(DeadEndKind(tile->loc));
    board.AddSlotKind(*tile);
  }
  if (board.CheckSlotHint()) throw DriveError("the board has a linkable pair");

  const size_t before = allocations;
  board.CheckSlotHint();
  const size_t allocated = allocations - before;

  benchmark::RegisterBenchmark("Hint", [&board](benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(board.CheckSlotHint());
  });
  Timing timing;
  benchmark::RunSpecifiedBenchmarks(&timing);
  const double microseconds = timing.nanoseconds / 1000;
  PrintRow("hint search, 8 x 11 with no linkable pair", "under 50 us", fmt::format("{:.1f} us", microseconds),
           microseconds < 50);
  PrintRow("its allocations once warm", "none", fmt::format("{}", allocated), allocated == 0);
}

}  // namespace twinpath::bench

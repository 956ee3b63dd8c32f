/*
 * Plays 200 levels without presenting a frame, and reports the speed of play, the peak memory and
 * the growth of the heap. The frame hook keeps the time spent composing apart, so that it can be
 * taken off the total. One heap figure is stored after each level, and medians over stretches of
 * levels smooth them before they are compared.
 */
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include "bench/Benchmarks.h"
#include "bench/Measuring.h"
#include "bench/Report.h"
#include "bench/Setup.h"
#include "desktop/Heap.h"
#include "drive/Navigation.h"
#include "drive/Playthrough.h"
#include "engine/render/Renderer.h"
#include "playerdata/records/Storage.h"

namespace twinpath::bench {
namespace {

constexpr int kLevels = 200;
// Must divide `kLevels`, since the loop over the stretches ends only when its steps land exactly
// on the end of the samples.
constexpr int kLevelsAStretch = 50;
/// Over the last half, in MiB.
constexpr double kMostGrowth = 2;

}  // namespace

void MeasureLongPlay() {
  // Measured first, because a forked child starts with a copy of its parent's memory and a game
  // already loaded here would raise the baseline.
  const double bare = std::stod(InOwnProcess([] {
    SdlDisplay display(SdlDisplay::Kind::Offscreen, {720, 1280});
    display.Present({});
    return std::to_string(PeakMemory(getpid()));
  }));
  ReserveHeap();
  const TempFolder folder;
  double composing = 0;
  DriverOptions options = OptionsFor(folder);
  options.prepareHost = OpenDisplay;
  // Composing loads the pictures, which are most of the memory; its time does not count as play.
  options.runFrame = [&composing](Application& app) {
    app.Step(Driver::kFrameSeconds);
    composing += MillisecondsOf(kWallClock, [&app] { app.GetRenderer().Compose(app.Root()); });
  };
  Driver game(options);

  std::vector<double> memory;
  const double milliseconds = MillisecondsOf(kWallClock, [&] {
    EnterMainScreen(game);
    Playthrough player(game);
    for (int level = 1; level <= kLevels; ++level) {
      player.Until([level] { return Storage::MaxLevel() >= level; });
      // Resident memory would hide any growth that stays within the reserve.
      memory.push_back(mallinfo2().uordblks / double{1 << 20});
    }
  });

  // Game time over the time it took: 4000 seconds of play in 10 seconds, composing left out, is
  // 400 x.
  const double seconds = (milliseconds - composing) / 1000, speed = App().Time() / seconds;
  PrintRow("play without drawing", "at least 200 x", fmt::format("{:.0f} x", speed), speed >= 200);
  PrintDetail(
      fmt::format("{} levels, {:.0f} minutes of play, in {:.1f} s", kLevels, App().Time() / 60, seconds));

  const double peak = PeakMemory(getpid()) - bare;
  PrintRow("peak memory over them, above the empty window's", "at most 100 MiB",
           fmt::format("{:.0f} MiB", peak), peak <= 100);
  std::vector<double> stretches;
  for (auto first = memory.begin(); first != memory.end(); first += kLevelsAStretch) {
    stretches.push_back(Median({first, first + kLevelsAStretch}));
  }
  // Compares levels 151 to 200 with levels 51 to 100, which leaves out what the first stretch
  // still loads. Medians of 40, 42, 42.5 and 43 MiB give +1.0, which meets the target.
  const double growth = stretches.back() - stretches[1];
  PrintRow("its growth over the last 100 levels", fmt::format("flat (under {} MiB)", kMostGrowth),
           fmt::format("{:+.1f} MiB", growth), growth < kMostGrowth);
  PrintDetail(fmt::format("heap in use, median of each {} levels: {:.1f} MiB", kLevelsAStretch,
                          fmt::join(stretches, ", ")));
}

}  // namespace twinpath::bench

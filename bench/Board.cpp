/*
 * Times each frame of a board in play twice, drawn by the game and replayed by bare SDL calls, and
 * reports the ratio and the game's own thread time. A bot plays several deals, and its frames pass
 * through the `runFrame` hook, which times them once `timing` is set. The samples of all deals are
 * pooled before the medians are taken.
 */
#include <fmt/core.h>

#include "bench/BareRenderer.h"
#include "bench/Benchmarks.h"
#include "bench/Measuring.h"
#include "bench/Report.h"
#include "bench/Setup.h"
#include "drive/LinkBot.h"
#include "engine/render/Renderer.h"

namespace twinpath::bench {
namespace {

/// A quick player: the stars of several pairs are in the air at any time.
constexpr float kSecondsPerPair = 0.4f;
/// So few that the board stays nearly full.
constexpr int kPairs = 8;
constexpr int kDeals = 4;

// `whole`, `own` and `bare` gain one entry per timed frame. `quads` is the highest count over all
// deals, while `tiles` is overwritten by each deal.
struct Samples {
  std::vector<double> whole, own, bare;
  int tiles = 0;
  size_t quads = 0;
};

/// SDL only queues its drawing; this waits until the window that drew last has its pixels.
void AwaitRasteriser() { reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))(); }

void TimeFrame(Application& app, BareRenderer& bare, Samples& samples) {
  Renderer& renderer = app.GetRenderer();
  // The timings nest: `own` covers stepping and composing by the thread's clock, while `whole`
  // adds presenting and the wait for the pixels by the wall clock.
  samples.whole.push_back(MillisecondsOf(kWallClock, [&] {
    samples.own.push_back(MillisecondsOf(kThreadClock, [&] {
      app.Step(Driver::kFrameSeconds);
      renderer.Compose(app.Root());
    }));
    bare.Present(renderer.Frame());
    AwaitRasteriser();
  }));
  // Converted outside the timed part, so that the bare figure holds nothing but SDL's drawing and
  // the wait.
  bare.Prepare(renderer.Frame());
  samples.bare.push_back(MillisecondsOf(kWallClock, [&] { bare.Draw(), AwaitRasteriser(); }));
  samples.quads = std::max(samples.quads, renderer.Frame().vertices.size() / 4);
}

void PlayOneDeal(int level, uint32_t seed, Samples& samples) {
  const TempFolder folder;
  // The hooks capture these locals by reference, so they are declared before `game` and outlive
  // it.
  BareRenderer* bare = nullptr;
  bool timing = false;
  DriverOptions options = OptionsFor(folder);
  options.seed = seed;
  options.prepareHost = [&bare](HeadlessHost& host) {
    OpenDisplay(host);
    const auto renderer = std::make_shared<BareRenderer>(host.GetDisplay());
    host.Provide<Display>(renderer);
    bare = renderer.get();
  };
  options.runFrame = [&](Application& app) {
    if (timing) return TimeFrame(app, *bare, samples);
    app.Step(Driver::kFrameSeconds);
    app.GetRenderer().Compose(app.Root());
  };

  Driver game(options);
  StartAtLevel(game, level);
  samples.tiles = ReadBoard(game).TileCount();
  LinkBot bot(game, kSecondsPerPair);
  // The first pair is linked untimed, so that one-off work at the start of play stays out of the
  // samples.
  bot.LinkPairs(1);
  timing = true;
  if (!bot.LinkPairs(kPairs)) throw DriveError("the level ended too soon");
}

}  // namespace

void MeasureBoard() {
  const int level = FullestLevel();
  Samples samples;
  for (int deal = 1; deal <= kDeals; ++deal) PlayOneDeal(level, deal, samples);

  const double whole = Median(samples.whole), bare = Median(samples.bare);
  PrintRow("frame of the fullest board, against bare SDL", "at most 1.25 x",
           fmt::format("{:.2f} x", whole / bare), whole <= 1.25 * bare);
  PrintDetail(fmt::format("{:.2f} ms against {:.2f} ms; level {}, {} tiles, up to {} quads, {} frames", whole,
                          bare, level + 1, samples.tiles, samples.quads, samples.whole.size()));
  const double own = Percentile(samples.own, 99);
  PrintRow("the game's own work in it, 99th percentile", "under 1 ms", fmt::format("{:.2f} ms", own),
           own < 1);
  PrintDetail(fmt::format("median {:.2f} ms", Median(samples.own)));
}

}  // namespace twinpath::bench

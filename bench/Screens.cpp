#include <fmt/format.h>

#include <map>
#include <ranges>

#include "bench/Benchmarks.h"
#include "bench/Measuring.h"
#include "bench/Report.h"
#include "bench/Setup.h"
#include "desktop/Heap.h"
#include "drive/Navigation.h"
#include "engine/data/Serial.h"
#include "engine/render/Renderer.h"
#include "gallery/Tour.h"

namespace twinpath::bench {
namespace {

/// The reference size, and the window on a 1920 x 1080 display, where pictures are reduced as they load.
const std::pair<std::string, Vec2Int> kRounds[] = {{"English", {720, 1280}},
                                                   {"ChineseSimplified", {540, 960}}};
constexpr size_t kDetails = 5;
/// The figure of each screen is the median of its worst frame in this many runs, so that no one disturbance
/// of the machine decides it.
constexpr int kRuns = 3;

/// The worst frame of each screen or dialog, by its name.
struct Worst {
  std::map<std::string, float> milliseconds, drawCalls;

  void Describe(auto&& field) { field("milliseconds", milliseconds), field("drawCalls", drawCalls); }
};

void Raise(float& worst, float value) { worst = std::max(worst, value); }

Worst Take(Tour::Walk walk, const std::string& language, Vec2Int window) {
  ReserveHeap();
  Worst worst;
  const TempFolder folder;
  DriverOptions options = OptionsFor(folder);
  options.host.windowSize = window;
  options.prepareHost = OpenDisplay;
  // What the tour did since the last frame, such as opening a dialog by a call, counts with the next one.
  double lastFrameEnd = Milliseconds(kThreadClock);
  options.runFrame = [&](Application& app) {
    const bool launching = app.Time() == 0;
    Renderer& renderer = app.GetRenderer();
    const double waitedBefore = renderer.WaitedMilliseconds();
    app.Step(Driver::kFrameSeconds);
    renderer.Compose(app.Root());
    // The loader's threads work on the frame's pictures meanwhile; what they keep it waiting for counts.
    const double milliseconds =
        Milliseconds(kThreadClock) - lastFrameEnd + renderer.WaitedMilliseconds() - waitedBefore;
    const std::vector<std::string> dialogs = OpenDialogs();
    const std::string place = dialogs.empty() ? CurrentScreen() : dialogs.back();
    if (!launching) Raise(worst.milliseconds[place], milliseconds);
    Raise(worst.drawCalls[place], renderer.Frame().batches.size());
    lastFrameEnd = Milliseconds(kThreadClock);
  };
  Tour tour(options, language, {});
  walk(tour);
  return worst;
}

/// Gives the highest figure, and a list of the first few.
std::pair<float, std::string> Rank(const std::map<std::string, float>& figures) {
  std::multimap<float, std::string, std::greater<>> ranked;
  for (const auto& [place, figure] : figures) ranked.emplace(figure, place);
  std::vector<std::string> first;
  for (const auto& [figure, place] : ranked | std::views::take(kDetails)) {
    first.push_back(fmt::format("{} {:.3g}", place, figure));
  }
  return {ranked.begin()->first, fmt::format("{}", fmt::join(first, ", "))};
}

}  // namespace

void MeasureScreens() {
  Worst worst;
  std::map<std::string, std::vector<double>> runs;
  std::string failures;
  for (int run = 0; run < kRuns; ++run) {
    Worst ofRun;
    for (const auto& [name, walk] : Tour::All()) {
      for (const auto& [language, window] : kRounds) {
        Worst found;
        try {
          ReadJson(Json::Parse(InOwnProcess([&] { return ToJson(Take(walk, language, window)).Dump(); })),
                   found);
        } catch (const std::runtime_error& error) {
          if (run == 0) failures += fmt::format("\n  the tour {} in {}: {}", name, language, error.what());
        }
        for (const auto& [place, figure] : found.milliseconds) Raise(ofRun.milliseconds[place], figure);
        for (const auto& [place, figure] : found.drawCalls) Raise(worst.drawCalls[place], figure);
      }
    }
    for (const auto& [place, figure] : ofRun.milliseconds) runs[place].push_back(figure);
  }
  for (const auto& [place, figures] : runs) worst.milliseconds[place] = static_cast<float>(Median(figures));

  const auto [calls, busiest] = Rank(worst.drawCalls);
  PrintRow("draw calls in any screen", "at most 30", fmt::format("{}", calls), calls <= 30);
  PrintDetail(fmt::format("of {} screens and dialogs: {}", worst.drawCalls.size(), busiest));
  const auto [milliseconds, slowest] = Rank(worst.milliseconds);
  PrintRow("slowest frame, without the rasteriser", "under 8 ms", fmt::format("{:.1f} ms", milliseconds),
           milliseconds < 8);
  PrintDetail(slowest);
  if (!failures.empty()) throw DriveError("these are not in the figures:" + failures);
}

}  // namespace twinpath::bench

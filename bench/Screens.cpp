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
  options.runFrame = [&](Application& app) {
    const bool launching = app.Time() == 0;
    const double milliseconds = MillisecondsOf(kThreadClock, [&app] {
      app.Step(Driver::kFrameSeconds);
      app.GetRenderer().Compose(app.Root());
    });
    const std::vector<std::string> dialogs = OpenDialogs();
    const std::string place = dialogs.empty() ? CurrentScreen() : dialogs.back();
    if (!launching) Raise(worst.milliseconds[place], milliseconds);
    Raise(worst.drawCalls[place], app.GetRenderer().Frame().batches.size());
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
  std::string failures;
  for (const auto& [name, walk] : Tour::All()) {
    for (const auto& [language, window] : kRounds) {
      Worst found;
      try {
        ReadJson(Json::Parse(InOwnProcess([&] { return ToJson(Take(walk, language, window)).Dump(); })),
                 found);
      } catch (const std::runtime_error& error) {
        failures += fmt::format("\n  the tour {} in {}: {}", name, language, error.what());
      }
      for (const auto& [place, figure] : found.milliseconds) Raise(worst.milliseconds[place], figure);
      for (const auto& [place, figure] : found.drawCalls) Raise(worst.drawCalls[place], figure);
    }
  }

  const auto [calls, busiest] = Rank(worst.drawCalls);
  PrintRow("draw calls in any screen", "at most 30", fmt::format("{}", calls), calls <= 30);
  PrintDetail(fmt::format("of {} screens and dialogs: {}", worst.drawCalls.size(), busiest));
  const auto [milliseconds, slowest] = Rank(worst.milliseconds);
  PrintRow("slowest frame, without the rasteriser", "under 16 ms", fmt::format("{:.1f} ms", milliseconds),
           milliseconds < 16);
  PrintDetail(slowest);
  if (!failures.empty()) throw DriveError("these are not in the figures:" + failures);
}

}  // namespace twinpath::bench

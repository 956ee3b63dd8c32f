#include <fmt/core.h>

#include "bench/Benchmarks.h"
#include "bench/Measuring.h"
#include "bench/Report.h"
#include "bench/Setup.h"
#include "bench/WatchedProgram.h"
#include "desktop/EventLog.h"
#include "drive/Navigation.h"
#include "engine/core/DateTime.h"

namespace twinpath::bench {
namespace {

constexpr int kLaunches = 15;
constexpr double kSecondsToSettle = 1.5;
constexpr double kSecondsToLoad = 4;
constexpr double kSecondsWatched = 3;

WatchedProgram LaunchBare() { return WatchedProgram({"twinpath-bare-window", "720", "1280"}); }

WatchedProgram LaunchGame(const TempFolder& folder) {
  folder.Write("settings.json", "{}");
  return WatchedProgram({"twinpath", "--size", "720x1280", "--data-dir", folder.Path(), "--settings",
                         folder / "settings.json"});
}

/// Where the buttons on the way to the board are.
struct Way {
  Vec2 start, level;
};

/// Leaves the save of a player who is about to play the fullest level.
Way PrepareSave(const TempFolder& folder) {
  const int level = FullestLevel();
  DriverOptions options = OptionsFor(folder);
  const time_t now = time(nullptr);
  options.now = DateTime().AddSeconds(now + localtime(&now)->tm_gmtoff);
  Driver game(options);
  StartAtMainScreen(game, level);
  const Vec2 levelButton = game.FindControl("LvBtn").value();
  game.Restart();
  game.WaitUntil([&game] { return game.FindControl("StartBtn").has_value(); });
  return {game.FindControl("StartBtn").value(), levelButton};
}

void MeasureLaunch(const TempFolder& save) {
  std::vector<double> bare, game;
  for (int i = 0; i < kLaunches; ++i) {
    bare.push_back(LaunchBare().LaunchMilliseconds());
    game.push_back(LaunchGame(save).LaunchMilliseconds());
  }
  const double ratio = Median(game) / Median(bare);
  PrintRow("launch to the first frame, against bare SDL", "at most 2 x", fmt::format("{:.2f} x", ratio),
           ratio <= 2);
  PrintDetail(fmt::format("{:.0f} ms against {:.0f} ms", Median(game), Median(bare)));
}

void MeasureIdle() {
  const TempFolder newSave;
  WatchedProgram game = LaunchGame(newSave);
  game.Watch(kSecondsToSettle);
  const auto [frames, percentOfCore] = game.Watch(kSecondsWatched);
  PrintRow("frames in which nothing changed", "not drawn", fmt::format("{} drawn", frames), frames == 0);
  PrintDetail(fmt::format("{} s on the terms screen, at {:.1f} % of a core", kSecondsWatched, percentOfCore));
}

void MeasureLevel(const TempFolder& save, const Way& way) {
  const double bare = PeakMemory(LaunchBare().Id());
  WatchedProgram game = LaunchGame(save);
  game.Watch(kSecondsToSettle);
  for (const Vec2Int button : {way.start, way.level}) {
    game.Send(fmt::format("mousemove --window %1 {} {} click 1", button.x, button.y));
    game.Watch(kSecondsToLoad);
  }
  if (save.Read(EventLog::kAnalyticsFile).find("Level_Start") == std::string::npos) {
    throw DriveError("the clicks did not lead into the level");
  }
  const double peak = PeakMemory(game.Id());
  PrintRow("peak memory in a window, above bare SDL's", "at most 100 MiB",
           fmt::format("{:.0f} MiB", peak - bare), peak - bare <= 100);
  PrintDetail(fmt::format("{:.0f} MiB against {:.0f} MiB, from launch into the fullest level", peak, bare));

  game.Send("windowunmap --sync %1");
  game.Watch(kSecondsToSettle);
  const auto [frames, percentOfCore] = game.Watch(kSecondsWatched);
  PrintRow("a minimised window", "under 1 % of a core", fmt::format("{:.2f} %", percentOfCore),
           percentOfCore < 1 && frames == 0);
}

}  // namespace

void MeasureWindow() {
  // The mixer runs as it would with a sound card, but unheard.
  setenv("SDL_AUDIODRIVER", "dummy", true);
  setenv("SDL_VIDEODRIVER", "x11", true);
  const TempFolder save;
  const Way way = PrepareSave(save);
  MeasureLaunch(save);
  MeasureIdle();
  MeasureLevel(save, way);
}

}  // namespace twinpath::bench

#include <fmt/format.h>

#include <thread>

#include "bench/Benchmarks.h"
#include "bench/Measuring.h"
#include "bench/Report.h"
#include "bench/Setup.h"
#include "bench/WatchedProgram.h"
#include "desktop/EventLog.h"
#include "drive/Navigation.h"
#include "drive/Park.h"
#include "engine/core/DateTime.h"
#include "engine/core/EnumNames.h"

namespace twinpath::bench {
namespace {

constexpr int kLaunches = 15;
constexpr double kSecondsToSettle = 1.5;
constexpr double kSecondsToLoad = 4;
constexpr double kSecondsWatched = 3;
/// Figures that one disturbance of the machine could decide are the median of this many runs.
constexpr int kRuns = 3;

WatchedProgram LaunchBare() { return WatchedProgram({"twinpath-bare-window", "720", "1280"}); }

WatchedProgram LaunchGame(const TempFolder& folder) {
  folder.Write("settings.json", "{}");
  return WatchedProgram({"twinpath", "--size", "720x1280", "--data-dir", folder.Path(), "--settings",
                         folder / "settings.json"});
}

/// Now, as the window's game sees it, so that the driver's game keeps the same day.
DateTime WallNow() {
  const time_t now = time(nullptr);
  return DateTime().AddSeconds(now + localtime(&now)->tm_gmtoff);
}

/// Where the buttons on the way to the board are.
struct Way {
  Vec2 start, level;
};

/// Leaves the save of a player who is about to play the fullest level.
Way PrepareSave(const TempFolder& folder) {
  const int level = FullestLevel();
  DriverOptions options = OptionsFor(folder);
  options.now = WallNow();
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

/// A copy of `save`, for a run that must find it as it was.
struct SaveCopy : TempFolder {
  explicit SaveCopy(const TempFolder& save) {
    std::filesystem::copy(save.Path(), Path(), std::filesystem::copy_options::recursive);
  }
};

void MeasureIdle() {
  std::vector<double> percents;
  int frames = 0;
  for (int run = 0; run < kRuns; ++run) {
    const TempFolder newSave;
    WatchedProgram game = LaunchGame(newSave);
    game.Watch(kSecondsToSettle);
    const WatchedProgram::Activity idle = game.Watch(kSecondsWatched);
    frames += idle.frames;
    percents.push_back(idle.percentOfCore);
  }
  PrintRow("frames in which nothing changed", "not drawn", fmt::format("{} drawn", frames), frames == 0);
  const double percent = Median(percents);
  PrintRow("a screen where nothing moves", "under 1 % of a core", fmt::format("{:.2f} %", percent),
           percent < 1);
  PrintDetail(fmt::format("{} s on the terms screen, in {} runs: {:.2f} %", kSecondsWatched, kRuns,
                          fmt::join(percents, " %, ")));
}

void MeasureLevel(const TempFolder& prepared, const Way& way) {
  std::vector<double> peaks, bares, percents;
  for (int run = 0; run < kRuns; ++run) {
    const SaveCopy save(prepared);
    bares.push_back(PeakMemory(LaunchBare().Id()));
    WatchedProgram game = LaunchGame(save);
    game.Watch(kSecondsToSettle);
    for (const Vec2Int button : {way.start, way.level}) {
      game.Send(fmt::format("mousemove --window %1 {} {} click 1", button.x, button.y));
      game.Watch(kSecondsToLoad);
    }
    if (save.Read(EventLog::kAnalyticsFile).find("Level_Start") == std::string::npos) {
      throw DriveError("the clicks did not lead into the level");
    }
    peaks.push_back(PeakMemory(game.Id()));

    game.Send("windowunmap --sync %1");
    game.Watch(kSecondsToSettle);
    const auto [frames, percentOfCore] = game.Watch(kSecondsWatched);
    percents.push_back(frames == 0 ? percentOfCore : 100);
  }
  const double peak = Median(peaks), bare = Median(bares);
  PrintRow("peak memory in a window, above bare SDL's", "at most 96 MiB",
           fmt::format("{:.0f} MiB", peak - bare), peak - bare <= 96);
  PrintDetail(
      fmt::format("{:.0f} MiB against {:.0f} MiB, from launch into the fullest level; medians of {} runs",
                  peak, bare, kRuns));
  const double percent = Median(percents);
  PrintRow("a minimised window", "under 1 % of a core", fmt::format("{:.2f} %", percent), percent < 1);
}

/// A click on the walk, and how long the game is then left to itself.
struct Click {
  std::string what;
  Vec2 point;
  float seconds;
};

/// Plays the walk without a window on a copy of the save, to find where its clicks go.
std::vector<Click> PlanWalk(const TempFolder& save) {
  constexpr int kLevelsPassed = 32;
  constexpr float kToOpen = 1.5f, kToClose = 1, kToSwitch = 3;
  DriverOptions options = OptionsFor(save);
  options.now = WallNow();
  {
    Driver preparing(options);
    StartAtMainScreen(preparing, kLevelsPassed);
  }
  // The walk itself is played on a copy, so that the window's game finds everything new.
  const std::vector<std::string> kClose = {"Close", "CloseBtn"};
  const SaveCopy copy(save);
  options.host.dataFolder = copy.Path();
  Driver game(options);
  std::vector<Click> walk;
  const auto click = [&](const std::string& what, std::vector<std::string> controls, float seconds) {
    std::optional<Vec2> point;
    const auto find = [&] {
      for (const std::string& control : controls) {
        if ((point = game.FindControl(control))) return true;
      }
      return false;
    };
    if (!game.WaitUntil(find, 3)) {
      std::string known;
      for (const auto& c : game.Controls()) known += " " + c.path;
      throw DriveError(
          fmt::format("the walk finds no {} on {}:{}", controls.front(), CurrentScreen(), known));
    }
    walk.push_back({what, *point, seconds});
    game.Tap(*point);
    game.Wait(seconds);
  };
  click("launch to the main screen", {"StartBtn"}, 8);
  click("store", {"StoreBtn"}, kToOpen);
  click("closing the store", kClose, kToClose);
  click("settings", {"SetBtn"}, kToOpen);
  click("help", {"HowToPlayBtn"}, kToOpen);
  click("closing help", kClose, kToClose);
  click("closing the settings", kClose, kToClose);
  click("themes", {"ThemeBtn"}, kToOpen);
  click("closing the themes", kClose, kToClose);
  click("wheel", {"LuckBtn"}, kToOpen);
  click("closing the wheel", kClose, kToClose);
  click("park", {"ParkBtn"}, kToSwitch);
  for (const AmusementParkType type : {AmusementParkType::WoodBlock, AmusementParkType::Zuma,
                                       AmusementParkType::Klotski, AmusementParkType::FindSame}) {
    click(std::string(NameOf(type)), {fmt::format("{}/Bar/Play", NameOf(type))}, kToSwitch);
    click("leaving " + std::string(NameOf(type)), kClose, kToOpen);
    click("back to the park", {"Yes"}, kToSwitch);
  }
  return walk;
}

/// The longest time between two frames while the walk's openings play, and the click before it.
struct Longest {
  double milliseconds = 0;
  std::string click;
  /// The longest between two frames shown, as though a frame that had nothing new to show were late.
  double betweenShown = 0;
};

/// Plays the walk in the window.
Longest Walk(const TempFolder& save, const std::vector<Click>& walk) {
  constexpr double kMillisecondsOfOpening = 300;
  WatchedProgram game = LaunchGame(save);
  game.Watch(kSecondsToSettle);
  Longest longest;
  for (const Click& click : walk) {
    game.TakeFrames();
    game.Send(fmt::format("mousemove --window %1 {} {} click 1", click.point.x, click.point.y));
    // The click has reached the game once it has been sent, and the first frame that it causes may take up to
    // a frame's time to begin, as any other.
    const double clicked = Milliseconds(kWallClock);
    double last = clicked, lastShown = clicked;
    std::this_thread::sleep_for(std::chrono::duration<double>(click.seconds));
    // Once the opening has played, the game rightly shows nothing new until something changes.
    for (const auto [frame, shown] : game.TakeFramesKeptToo()) {
      if (frame < clicked) continue;
      if (last > clicked && frame > clicked + kMillisecondsOfOpening) break;
      if (frame - last > longest.milliseconds) longest = {frame - last, click.what, longest.betweenShown};
      last = frame;
      if (!shown) continue;
      longest.betweenShown = std::max(longest.betweenShown, frame - lastShown);
      lastShown = frame;
    }
  }
  return longest;
}

void MeasureWalk() {
  const TempFolder prepared;
  const std::vector<Click> walk = PlanWalk(prepared);
  std::vector<double> runs, betweenShown;
  std::string where;
  for (int run = 0; run < kRuns; ++run) {
    const Longest longest = Walk(SaveCopy(prepared), walk);
    runs.push_back(longest.milliseconds);
    betweenShown.push_back(longest.betweenShown);
    where += fmt::format("{}{:.0f} ms at {}", run == 0 ? "" : ", ", longest.milliseconds, longest.click);
  }
  const double median = Median(runs);
  PrintRow("slowest frame in a window, first openings", "under 25 ms", fmt::format("{:.1f} ms", median),
           median < 25);
  PrintDetail(
      fmt::format("between two frames, over {} clicks through the store, help, themes, wheel, park and its "
                  "games; in {} runs: {}",
                  walk.size(), kRuns, where));
  PrintDetail(
      fmt::format("between two frames shown, as if one that had nothing new to show were late: {:.1f} ms",
                  Median(betweenShown)));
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
  MeasureWalk();
  MeasureLevel(save, way);
}

}  // namespace twinpath::bench

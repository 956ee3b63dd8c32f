/*
 * Estimates how hard each group of levels is by simulating many plays, and prints a line for each
 * group, habit and pace. PrintReport picks a group by a table and a predicate; PrintLine plays the
 * levels that match and sums up wins, stars and shuffles. Endless levels have no table of their
 * own, so a sample is drawn first and then goes the same way.
 */
#include "levels/Report.h"

#include <fmt/format.h>

#include <array>
#include <set>
#include <string_view>

#include "levels/Tuning.h"

namespace twinpath::levels {
namespace {

constexpr unsigned kSeed = 6;
constexpr int kPlaysPerLevel = 100;
constexpr int kEndlessLevels = 200;

/// Levels as the game makes them up once its table has run out.
LevelTable DrawEndlessLevels(const Content& content) {
  using enum GameScene::SlideDirection;
  Dice dice(kSeed);
  LevelTable table;
  for (int id = 0; id < kEndlessLevels; ++id) {
    // Initializers in braces run in the order written, so the dice give the shape, the set, the
    // pairs before sliding and then the bombs. Another order would change the sampled levels
    // despite the fixed seed.
    Level level{.id = id,
                .shapeId = dice.Between(kFirstEndlessShape, kLastEndlessShape),
                .setId = dice.Between(kFirstEndlessSet, kLastEndlessSet),
                .mechanics = {.pairsBeforeSliding = dice.Between(0, 10), .bombs = dice.Between(0, 3)}};
    Mechanics& mechanics = level.mechanics;
    for (const auto direction : {Up, Down, Left, Right}) {
      if (dice.Percent(50)) mechanics.slides.push_back(direction);
    }
    const Shape& shape = content.ShapeOf(level);
    level.score = 2 * shape.Pairs();
    // For 24 pairs on an 8 by 8 board with two slides and two bombs, the score is 48 and the time
    // 2 * (48 + 64) - 40 + 10 + 30 = 224.
    level.time = 2 * (level.score + shape.Width() * shape.Height()) - 40 + 5 * std::ssize(mechanics.slides) +
                 (mechanics.bombs > 0 ? 20 * mechanics.bombs - 10 : 0);
    table.push_back(level);
  }
  return table;
}

void PrintLine(std::string_view name, const Content& content, const LevelTable& table, Player player,
               auto belongs) {
  // Each line starts from the same seed, so adding or moving lines in the report leaves the
  // figures of the others as they are.
  Dice dice(kSeed);
  int plays = 0;
  int shuffles = 0;
  std::array<int, 4> stars{};
  std::set<int> everLost;
  for (const Level& level : table) {
    for (int i = 0; i < kPlaysPerLevel && belongs(level); ++i) {
      const Play play = Simulate(content, table, level, player, dice);
      ++plays;
      shuffles += play.shuffles;
      if (IsWon(level, play)) {
        ++stars[StarsOf(level, play)];
      } else {
        everLost.insert(level.id);
      }
    }
  }
  // Shares are of plays, not of levels, whereas everLost lists a level once however many of its
  // plays fail.
  const auto share = [&](int count) { return 100.0 * count / plays; };
  fmt::print("{:<28}{:>6}{:>7.1f}{:>8.2f}{:>8.1f}{:>8.1f}{:>8.1f}{:>10.2f}  {}\n", name,
             plays / kPlaysPerLevel, player.pace.count() / 1000.0,
             share(stars[0] + stars[1] + stars[2] + stars[3]), share(stars[0] + stars[1]), share(stars[2]),
             share(stars[3]), 1.0 * shuffles / plays, fmt::join(everLost, " "));
}

}  // namespace

void PrintReport(const Content& content) {
  const auto print = [&](std::string_view name, const LevelTable& table, auto belongs,
                         Habit habit = Habit::AnyPair) {
    for (const Player player : {kSteadyPlayer, kQuickPlayer}) {
      PrintLine(name, content, table, {player.pace, habit}, belongs);
    }
  };
  // Seconds left are what makes pace count, and a countdown level ends with next to none.
  const auto oneClock = [](const Level& level) { return level.mechanics.countdown == 0; };

  fmt::print("{:<28}{:>6}{:>7}{:>8}{:>8}{:>8}{:>8}{:>10}  {}\n", "", "levels", "s/pair", "won %", "0-1 *",
             "2 *", "3 *", "shuffles", "ids ever lost");
  print("normal", content.levels, oneClock);
  print("  pairs from the top", content.levels, oneClock, Habit::FromTheTop);
  print("  short links first", content.levels, oneClock, Habit::Shortest);
  print("normal, countdown", content.levels, [&](const Level& level) { return !oneClock(level); });
  print("challenge", content.challengeLevels, [](const Level& level) { return !level.hell; });
  print("hell", content.challengeLevels, [](const Level& level) { return level.hell; });
  print("endless", DrawEndlessLevels(content), oneClock);
}

}  // namespace twinpath::levels

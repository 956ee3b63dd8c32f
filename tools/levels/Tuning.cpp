#include "levels/Tuning.h"

#include <algorithm>

namespace twinpath::levels {
namespace {

using std::chrono::seconds;

constexpr unsigned kSeed = 5000;
constexpr int kPlaysForTime = 20;
constexpr int kPlaysForScore = 100;
/// The percentage of quick plays that may miss the third star.
constexpr int kUnluckyPercent = 10;
constexpr int kTimeStep = 5;
/// A bomb is no threat unless it goes off before the time is up. In hell the clock is threat enough.
constexpr int kLeastTimeWithBombs = std::chrono::ceil<seconds>(kBombFuse + seconds(20)).count();

int ScoreOf(const Level& level, const Play& play) {
  const auto secondsLeft = std::chrono::floor<seconds>(seconds(level.time) - play.clock).count();
  return play.linkPoints + std::max<int>(0, secondsLeft);
}

int ChooseTime(const Content& content, const LevelTable& table, const Level& level, Dice& dice) {
  if (level.mechanics.countdown > 0) return level.mechanics.countdown;
  Time total{};
  for (int i = 0; i < kPlaysForTime; ++i) total += Simulate(content, table, level, kSteadyPlayer, dice).clock;
  const int time = std::chrono::ceil<seconds>(total / kPlaysForTime * level.timePercent / 100).count();
  const int least = level.mechanics.bombs > 0 && !level.hell ? kLeastTimeWithBombs : 0;
  return std::max(least, (time + kTimeStep - 1) / kTimeStep * kTimeStep);
}

int ChooseScore(const Content& content, const LevelTable& table, const Level& level, Dice& dice) {
  std::vector<int> scores;
  for (int i = 0; i < kPlaysForScore; ++i) {
    scores.push_back(ScoreOf(level, Simulate(content, table, level, kQuickPlayer, dice)));
  }
  std::ranges::sort(scores);
  // The third star takes twice the table's score. A level without a clock is a lesson and always gives it.
  return scores[level.time == 0 ? 0 : kPlaysForScore * kUnluckyPercent / 100] / 2;
}

}  // namespace

void Tune(const Content& content, LevelTable& table) {
  for (Level& level : table) {
    // A seed for each row, so that changing one level leaves the others as they are.
    Dice dice(kSeed + level.id);
    level.time = ChooseTime(content, table, level, dice);
    level.score = ChooseScore(content, table, level, dice);
  }
}

bool IsWon(const Level& level, const Play& play) {
  return !play.exploded && (level.time == 0 || play.longestClock < seconds(level.time));
}

int StarsOf(const Level& level, const Play& play) {
  const int score = ScoreOf(level, play);
  return (score >= level.score) + (score >= level.score * 3 / 2) + (score >= level.score * 2);
}

}  // namespace twinpath::levels

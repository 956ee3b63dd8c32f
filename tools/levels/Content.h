#pragma once

#include <map>
#include <numeric>
#include <vector>

#include "levels/Shape.h"
#include "linkgame/rules/Slide.h"

namespace twinpath::levels {

/// The game draws the levels beyond its table from these shapes and image sets.
inline constexpr int kFirstEndlessShape = 10001;
inline constexpr int kLastEndlessShape = 10195;
inline constexpr int kFirstEndlessSet = 51;
inline constexpr int kLastEndlessSet = 155;

/// The packs that a board's pictures come from, and how many pictures each gives.
struct ImageSet {
  std::vector<int> packs;
  std::vector<int> counts;

  int Kinds() const { return std::accumulate(counts.begin(), counts.end(), 0); }

  friend bool operator==(const ImageSet&, const ImageSet&) = default;
};

/// `times` refills of at most `pairs` pairs, one after every `interval` linked pairs.
struct Refills {
  int interval = 0;
  int pairs = 0;
  int times = 0;
};

/// What a level has besides its board.
struct Mechanics {
  std::vector<GameScene::SlideDirection> slides;
  int pairsBeforeSliding = 0;
  int bombs = 0;
  int covers = 0;
  int hammers = 0;
  Refills refills;
  /// The seconds allowed for each pair; 0 on a level that has one clock for all.
  int countdown = 0;
  /// The rows of the same table, counted from 1, that are played after this one.
  std::vector<int> layers;
};

/// One row of a level table.
struct Level {
  int id = 0;
  int shapeId = 0;
  int setId = 0;
  Mechanics mechanics;
  /// The tiles lie as the shape's letters say: 'a' is picture 1 of the set's first pack.
  bool fixedLayout = false;
  /// The time limit as a percentage of what a steady player needs; 0 for a level without a clock.
  int timePercent = 0;
  /// Part of a hell challenge, where a steady player may run out of time.
  bool hell = false;

  /// These two are set from play.
  int time = 0;
  int score = 0;
};

using LevelTable = std::vector<Level>;

/// A challenge's theme. The number selects its tutorial.
enum class ChallengeType { Sliding = 1, Bombs, Covers, Stones, Refills, Countdown, Layers, Hammers, Mixed };

struct Challenge {
  int id = 0;
  bool hell = false;
  ChallengeType type = ChallengeType::Mixed;
  std::vector<int> levelIds;
};

/// Everything that the tool makes.
struct Content {
  std::map<int, Shape> shapes;
  std::vector<ImageSet> sets;
  LevelTable levels;
  LevelTable challengeLevels;
  std::vector<Challenge> challenges;

  const Shape& ShapeOf(const Level& level) const { return shapes.at(level.shapeId); }
  const ImageSet& SetOf(const Level& level) const { return sets.at(level.setId - 1); }

  /// How many pairs of each kind spread the set evenly over the board.
  int RepeatOf(const Level& level) const {
    const int kinds = SetOf(level).Kinds();
    return (ShapeOf(level).Pairs() + kinds - 1) / kinds;
  }
};

}  // namespace twinpath::levels

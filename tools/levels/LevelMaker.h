#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "levels/Content.h"
#include "levels/Dice.h"

namespace twinpath::levels {

enum class Feature { Sliding, Bombs, Covers, Stones, Refills, Countdown, Layers, Hammers };

/// What is asked of a level.
struct Recipe {
  /// From 0 to 100: sets the size of the board, the number of kinds, the time and how much of each feature.
  int difficulty = 0;
  std::vector<Feature> features;
  /// Only pictures of food and nature.
  bool friendly = false;
  bool hell = false;

  bool Has(Feature feature) const { return std::ranges::count(features, feature) > 0; }
};

/// Turns recipes into the rows of one table. It prefers the shapes and image sets that it has used least, and
/// repeats neither a shape nor a pack within a few rows.
class LevelMaker {
 public:
  LevelMaker(const Content& content, LevelTable& table, unsigned seed);

  /// Appends a row. Its further layers, if it has any, are small earlier rows of the table.
  void Add(int id, const Recipe& recipe);

  /// `count` different features. All features take turns, and `besides` are left out.
  std::vector<Feature> DrawFeatures(int count, std::vector<Feature> besides = {});

 private:
  Mechanics ChooseMechanics(const Recipe& recipe);
  int ChooseShape(const Recipe& recipe, const Mechanics& mechanics);
  int ChooseSet(const Recipe& recipe, int pairs);
  int ChooseLayer(const Level& level);

  /// The id whose misfit, raised for each earlier use, is least; `misfits` maps each candidate id to its own.
  int TakeBest(const std::map<int, int>& misfits, std::map<int, int>& uses);
  bool IsRecent(auto matches) const;

  const Content& content_;
  LevelTable& table_;
  Dice dice_;
  std::vector<Feature> deck_;
  std::map<int, int> shapeUses_;
  std::map<int, int> setUses_;
  std::map<int, int> layerUses_;
};

}  // namespace twinpath::levels

#pragma once

#include <string>
#include <vector>

namespace twinpath::Ranking {

/// The rivals of one ranking, and how their scores grow.
struct Configuration {
  std::vector<std::string> names;
  /// Each rival's starting score.
  std::vector<int> stars;

  // One entry for each tier of growth: the score that it takes, the chance of a step, and the step's range.
  std::vector<int> condition;
  std::vector<float> probability;
  std::vector<int> min;
  std::vector<int> max;

  /// The lists agree in length, and no score or step is out of range.
  bool IsSound() const;
  /// Exactly one score for each rival: those that are stored, and the starting score of the rest.
  std::vector<int> Complete(const std::vector<int>& stored) const;
  /// The score after one day. The highest tier that it has reached gets the first chance to add its step.
  int Grow(int score) const;

  void Describe(auto&& field) {
    field("names", names);
    field("stars", stars);
    field("condition", condition);
    field("probability", probability);
    field("min", min);
    field("max", max);
  }
};

}  // namespace twinpath::Ranking

#pragma once

#include <random>
#include <vector>

#include "linkgame/rules/Chance.h"

namespace twinpath::levels {

/// Seeded chance that gives the same numbers with every compiler and standard library.
class Dice {
 public:
  explicit Dice(unsigned seed)
      : below_([engine = std::mt19937(seed)](int bound) mutable {
          return static_cast<int>(engine() % static_cast<unsigned>(bound));
        }) {}

  const GameScene::RandomBelow& ForRules() { return below_; }

  /// Both ends included.
  int Between(int low, int high) { return low + below_(high - low + 1); }
  bool Percent(int chance) { return below_(100) < chance; }

  template <typename T>
  T OneOf(const std::vector<T>& items) {
    return items[GameScene::DrawPosition(items.size(), below_)];
  }

  template <typename T>
  std::vector<T> Shuffled(std::vector<T> items) {
    GameScene::PutInRandomOrder(items, below_);
    return items;
  }

 private:
  GameScene::RandomBelow below_;
};

}  // namespace twinpath::levels

#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace twinpath::GameScene {

/// Where the rules get their chance from: answers a uniform number from 0 to `bound` - 1.
using RandomBelow = std::function<int(int bound)>;

/// A uniform position in a list of `count` entries; there must be at least one.
inline std::size_t DrawPosition(std::size_t count, const RandomBelow& random) {
  return static_cast<std::size_t>(random(static_cast<int>(count)));
}

/// Takes a random entry out of a list whose order does not matter.
template <typename T>
T TakeAtRandom(std::vector<T>& items, const RandomBelow& random) {
  std::swap(items[DrawPosition(items.size(), random)], items.back());
  T taken = std::move(items.back());
  items.pop_back();
  return taken;
}

/// Puts a list in random order. Unlike `std::shuffle` it gives the same order with every standard library.
template <typename T>
void PutInRandomOrder(std::vector<T>& items, const RandomBelow& random) {
  for (std::size_t left = items.size(); left > 1; --left) {
    std::swap(items[left - 1], items[DrawPosition(left, random)]);
  }
}

}  // namespace twinpath::GameScene

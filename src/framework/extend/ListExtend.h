#pragma once

#include <algorithm>
#include <numeric>
#include <span>
#include <vector>

#include "framework/extend/MMath.h"

/// Taking from lists, mostly by chance. Whatever takes an element needs a list that has one.
namespace twinpath::ListExtend {

template <class T>
T Last(const std::vector<T>& list) {
  return list.at(list.size() - 1);
}

/// Removes and gives the element at `index`; -1 is the last.
template <class T>
T Pop(std::vector<T>& list, int index = -1) {
  if (index == -1) index += std::ssize(list);
  T taken = std::move(list.at(index));
  list.erase(list.begin() + index);
  return taken;
}

/// Removes and gives a random element; the others keep their order.
template <class T>
T PopR(std::vector<T>& list) {
  return Pop(list, MMath::Random(std::ssize(list)));
}

/// The same, but the last element fills the gap.
template <class T>
T PopRFast(std::vector<T>& list) {
  T& chosen = list.at(MMath::Random(std::ssize(list)));
  std::swap(chosen, list.back());
  return Pop(list);
}

template <class Container>
typename Container::value_type Random(const Container& list) {
  return list.at(MMath::Random(std::ssize(list)));
}

/// Shuffles in place.
template <class Container>
void SortR(Container& list) {
  for (int i = std::ssize(list) - 1; i >= 0; --i) std::swap(list[i], list[MMath::Random(i + 1)]);
}

/// Removes every element that `target` contains.
template <class T>
void _remove(std::vector<T>& list, const std::vector<T>& target) {
  std::erase_if(list, [&](const T& item) { return std::ranges::find(target, item) != target.end(); });
}

/// The first index whose running sum is at least a draw below the total. So the first index wins one draw
/// more than its weight, and the last one fewer.
inline int _weight(std::span<const int> weights) {
  int draw = MMath::Random(std::reduce(weights.begin(), weights.end()));
  for (int i = 0; i < std::ssize(weights); ++i) {
    if ((draw -= weights[i]) <= 0) return i;
  }
  return 0;
}

}  // namespace twinpath::ListExtend

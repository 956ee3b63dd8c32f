#pragma once

#include <vector>

namespace twinpath::GameFindSame {

/// A number from the first of `range` to the second, both included.
int DrawWithin(const std::vector<int>& range);

/// A kind for each cell, in random order: `pairs` of the `kinds` twice, and others once.
std::vector<int> DealPairs(std::vector<int> kinds, int cells, int pairs);

}  // namespace twinpath::GameFindSame

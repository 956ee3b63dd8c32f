/*
 * Draws the random numbers and tile layouts for a board.
 */
#include "minigames/findsame/Deal.h"

#include "framework/extend/ListExtend.h"
#include "framework/extend/MMath.h"

namespace twinpath::GameFindSame {

// The + 1 takes in the upper end: {2, 4} gives 2, 3 or 4.
int DrawWithin(const std::vector<int>& range) { return MMath::Random(range.at(0), range.at(1) + 1); }

// For 9 cells and 2 pairs, `kinds` needs 2 + 5 = 7 entries.
std::vector<int> DealPairs(std::vector<int> kinds, int cells, int pairs) {
  std::vector<int> board;
  for (int pair = 0; pair < pairs; ++pair) board.insert(board.end(), 2, ListExtend::PopRFast(kinds));
  while (std::ssize(board) < cells) board.push_back(ListExtend::PopRFast(kinds));
  ListExtend::SortR(board);
  return board;
}

}  // namespace twinpath::GameFindSame

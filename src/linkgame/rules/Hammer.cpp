/*
 * Picks two tiles of one kind by scanning the kind lists in a circle from a random start.
 */
#include "linkgame/rules/Hammer.h"

#include <cstddef>

namespace twinpath::GameScene {

std::optional<CellPair> ChooseHammerTargets(const KindIndex& index, const RandomBelow& random) {
  if (index.empty()) return std::nullopt;
  const std::size_t start = DrawPosition(index.size(), random);
  // The remainder wraps the scan round: with 3 lists and start 2 it visits 2, 0, 1.
  for (std::size_t step = 0; step < index.size(); ++step) {
    const std::vector<Cell>& tiles = index[(start + step) % index.size()];
    if (tiles.size() >= 2) return CellPair{tiles[0], tiles[1]};
  }
  return std::nullopt;
}

}  // namespace twinpath::GameScene

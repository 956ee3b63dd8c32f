/*
 * Tests the pairs within each kind list until a path joins one, so kinds listed early win over
 * later ones.
 */
#include "linkgame/rules/Hint.h"

#include "linkgame/rules/Link.h"

namespace twinpath::GameScene {

std::optional<LinkHint> FindHint(const Grid& grid, const KindIndex& index) {
  for (const std::vector<Cell>& tiles : index) {
    for (auto first = tiles.begin(); first != tiles.end(); ++first) {
      if (!grid.HasTile(*first)) continue;
      // Starting behind `first` tries a pair once and never a tile against its own entry.
      for (auto second = first + 1; second != tiles.end(); ++second) {
        if (!grid.HasTile(*second)) continue;
        if (const auto corners = FindLink(grid, *first, *second)) return LinkHint{*first, *second, *corners};
      }
    }
  }
  return std::nullopt;
}

std::optional<LinkHint> FindHint(const Grid& grid) { return FindHint(grid, IndexKinds(grid)); }

}  // namespace twinpath::GameScene

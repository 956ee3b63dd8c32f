/*
 * Registers the components of the rankings and the star map, including the cells and scroll views
 * that their lists are built from.
 */
#include "app/components/Components.h"
#include "mainscreen/rankings/InitRankingSet.h"
#include "mainscreen/rankings/RankingRootControl.h"
#include "mainscreen/rankings/RankingStarControl.h"
#include "mainscreen/rankings/RankingWeekControl.h"
#include "mainscreen/starmap/LevelSelectDialog.h"
#include "mainscreen/starmap/StarMapScene.h"

namespace twinpath {

void AddProgressComponents(ComponentRegistry& registry) {
  registry.Add<InitRankingSet>("InitRankingSet");
  // The cell and the scroll view have no headers of their own among the includes. They are
  // declared through the ranking headers, as the LevelSelect pair below is through those of the
  // star map.
  registry.Add<Ranking::RankingCellItem>("RankingCellItem");
  registry.Add<Ranking::RankingScrollView>("RankingScrollView");
  registry.Add<Ranking::RankingStarControl>("RankingStarControl");
  registry.Add<Ranking::RankingWeekControl>("RankingWeekControl");
  registry.Add<RankingRootControl>("RankingRootControl");
  registry.Add<StarMap::LevelSelectCellItem>("LevelSelectCellItem");
  registry.Add<StarMap::LevelSelectDialog>("LevelSelectDialog");
  registry.Add<StarMap::LevelSelectScrollView>("LevelSelectScrollView");
  registry.Add<StarMapScene>("StarMapScene");
}

}  // namespace twinpath

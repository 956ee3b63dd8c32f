#pragma once

#include "engine/ui/RecyclingList.h"

namespace twinpath::Ranking {

/// Lists `RankingMgr::datas`.
class RankingScrollView : public RecyclingList {
 public:
  /// Fills the list afresh in a moment, so that quick changes of page fill it once.
  void RefreshItems();

 protected:
  void FillRow(Node& item, int row) override;
  void OnDisable() override;
};

}  // namespace twinpath::Ranking

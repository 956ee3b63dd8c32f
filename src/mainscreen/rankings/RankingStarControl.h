#pragma once

#include <utility>

#include "mainscreen/rankings/RankingBase.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/Storage.h"

namespace twinpath::Ranking {

/// The page of all stars earned. Its rivals grow once on each login day on which it is looked at.
class RankingStarControl : public RankingBase {
 protected:
  Manager& GetManager() const override { return RankingMgr::I().mgrStar; }
  std::vector<int> GetLocalData() const override { return Storage::RankingStarLocalData(); }
  void SetLocalData(const std::vector<int>& scores) override { Storage::SetRankingStarLocalData(scores); }
  int GetScore() const override { return DB::AchUser().D().sumStar; }
  bool IsUpdateData() override { return std::exchange(GetManager().bUpdate, false); }
};

}  // namespace twinpath::Ranking

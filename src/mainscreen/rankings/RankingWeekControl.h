#pragma once

#include "mainscreen/rankings/RankingBase.h"
#include "playerdata/records/DB.h"
#include "playerdata/records/Storage.h"

namespace twinpath::Ranking {

/// The page of this week's stars. Its rivals grow on every day since Monday, looked at or not.
class RankingWeekControl : public RankingBase {
 protected:
  void UpdateScore(std::vector<int>& scores) override;
  Manager& GetManager() const override { return RankingMgr::I().mgrWeek; }
  std::vector<int> GetLocalData() const override { return Storage::RankingWeekLocalData(); }
  void SetLocalData(const std::vector<int>& scores) override { Storage::SetRankingWeekLocalData(scores); }
  int GetScore() const override { return DB::AchUser().D().sumWeekStar; }
  bool IsUpdateData() override;
};

}  // namespace twinpath::Ranking

#pragma once

#include <string>
#include <vector>

#include "mainscreen/rankings/Configuration.h"

namespace twinpath {

/// One row of a ranking.
struct RankingData {
  /// The place, from 0; -1 until the rows are sorted.
  int ranking = -1;
  std::string name;
  int score = 0;
};

namespace Ranking {

/// The state of one ranking.
struct Manager {
  Configuration cfg;
  /// A new login day has begun, and the rivals have yet to grow.
  bool bUpdate = false;
};

}  // namespace Ranking

/// The two rankings, of all stars and of this week's. The rivals are made up on the device.
class RankingMgr {
 public:
  static RankingMgr& I();

  /// The rows of the page last built, the best first.
  std::vector<RankingData> datas;
  Ranking::Manager mgrStar, mgrWeek;

  /// Loads the tables.
  void Init();
  /// Sets everybody's weekly score back, if that has not been done since Monday.
  static void BeginWeekIfDue();
};

}  // namespace twinpath

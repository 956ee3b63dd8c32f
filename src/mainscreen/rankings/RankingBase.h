#pragma once

#include <vector>

#include "mainscreen/rankings/RankingCellItem.h"
#include "mainscreen/rankings/RankingMgr.h"
#include "mainscreen/rankings/RankingScrollView.h"

namespace twinpath::Ranking {

/// A page of the ranking dialog: the rivals in a list, and the player's own row below it.
class RankingBase : public Component {
 public:
  /// Lets the rivals grow if that is due, and shows the page.
  void InitBase();

  void Bind(Fields& fields) override;

 protected:
  /// Grows the rivals' scores if that is due.
  virtual void UpdateScore(std::vector<int>& scores);
  virtual Manager& GetManager() const = 0;
  virtual std::vector<int> GetLocalData() const = 0;
  virtual void SetLocalData(const std::vector<int>& scores) = 0;
  /// The player's.
  virtual int GetScore() const = 0;
  /// Growth is due.
  virtual bool IsUpdateData() = 0;

  /// One day's growth.
  void UpdateScore_(std::vector<int>& scores, bool save);

 private:
  /// Fills `RankingMgr::datas` and finds the player's place, which is behind any rival of the same score.
  void SortData(const std::vector<int>& scores);

  Ref<RankingScrollView> pScroll;
  Ref<RankingCellItem> pUserItem;
  RankingData pUserData;
};

}  // namespace twinpath::Ranking

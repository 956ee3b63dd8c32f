/*
 * Builds a page in a fixed order: complete the stored scores, let them grow, sort them together
 * with the player's, then refresh the views. The rows go into `RankingMgr::datas`, which both
 * pages share, so a page must rebuild them when it is shown.
 */
#include "mainscreen/rankings/RankingBase.h"

#include <algorithm>
#include <functional>

#include "playerdata/cloud/DBMgr.h"

namespace twinpath::Ranking {

void RankingBase::Bind(Fields& fields) {
  fields.Required("pScroll", pScroll);
  fields.Required("pUserItem", pUserItem);
}

void RankingBase::InitBase() {
  std::vector<int> scores = GetManager().cfg.Complete(GetLocalData());
  pUserData = {.name = DBMgr::I().sName(), .score = GetScore()};
  UpdateScore(scores);
  SortData(scores);
  pScroll->RefreshItems();
  pUserItem->InitData(pUserData.ranking, pUserData.name, pUserData.score);
}

void RankingBase::UpdateScore(std::vector<int>& scores) {
  if (IsUpdateData()) UpdateScore_(scores, true);
}

void RankingBase::UpdateScore_(std::vector<int>& scores, bool save) {
  for (int& score : scores) score = GetManager().cfg.Grow(score);
  if (save) SetLocalData(scores);
}

void RankingBase::SortData(const std::vector<int>& scores) {
  std::vector<RankingData>& rows = RankingMgr::I().datas;
  rows.clear();
  for (size_t i = 0; i < scores.size(); ++i) {
    // `Complete` has made one score for each name, so the index fits both lists.
    rows.push_back({.name = GetManager().cfg.names[i], .score = scores[i]});
  }
  // Added last, the player stays behind equal scores in the stable sort, as in the count below:
  // with rivals at 9, 7 and 5, a player at 7 gets place 2.
  rows.push_back(pUserData);
  std::ranges::stable_sort(rows, std::greater(), &RankingData::score);
  for (int place = 0; RankingData & row : rows) row.ranking = place++;
  pUserData.ranking = std::ranges::count_if(scores, [this](int score) { return score >= pUserData.score; });
}

}  // namespace twinpath::Ranking

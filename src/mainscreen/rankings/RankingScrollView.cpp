/*
 * Fills the list from the shared rows after a short delay; they are read when the list is filled,
 * not when the refresh is asked for.
 */
#include "mainscreen/rankings/RankingScrollView.h"

#include "framework/tweens/TweenMgr.h"
#include "mainscreen/rankings/RankingCellItem.h"
#include "mainscreen/rankings/RankingMgr.h"

namespace twinpath::Ranking {
namespace {

constexpr std::string_view kRefreshId = "DelayCall_RefreshItems_Ranking";
constexpr float kRefreshDelay = 0.1f;

}  // namespace

void RankingScrollView::RefreshItems() {
  // Replaces a refresh that still waits, so the delay starts over.
  Tweens::Kill(kRefreshId);
  TweenMgr::DelayCall(kRefreshDelay, {this, [this] { ResetItems(RankingCellItem::kPlaces); }})
      .SetId(kRefreshId);
}

void RankingScrollView::FillRow(Node& item, int row) {
  const std::vector<RankingData>& rows = RankingMgr::I().datas;
  Node& cell = item.Child("Root");
  // The list has 100 rows whatever the number of rivals, and those without data hide their
  // content.
  cell.SetActive(row < std::ssize(rows));
  if (cell.IsActive()) cell.Get<RankingCellItem>().InitData(row, rows[row].name, rows[row].score);
}

void RankingScrollView::OnDisable() {
  RecyclingList::OnDisable();
  Tweens::Kill(kRefreshId);
}

}  // namespace twinpath::Ranking

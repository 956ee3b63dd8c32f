/*
 * Fills one row, in the list or for the player, choosing pictures and text by a place that counts
 * from 0.
 */
#include "mainscreen/rankings/RankingCellItem.h"

#include <fmt/core.h>

#include <algorithm>

namespace twinpath::Ranking {
namespace {

constexpr int kMedals = 3;

}  // namespace

void RankingCellItem::Bind(Fields& fields) {
  fields.Optional("spBg", spBg);
  fields.Required("spIco", spIco);
  fields.Required("imgBg", imgBg);
  fields.Required("imgRank", imgRank);
  fields.Required("textRank", textRank);
  fields.Required("textName", textName);
  fields.Required("textScore", textScore);
}

void RankingCellItem::InitData(int place, const std::string& name, int score) {
  _nRanking = place;
  // Places from 3 on share the fourth background, so a list that isn't empty needs four sprites.
  if (!spBg.empty()) imgBg->SetSprite(spBg.at(std::min(place, kMedals)));
  imgRank->GetNode().SetActive(place < kMedals);
  if (place < kMedals) imgRank->SetSprite(spIco.at(place));

  // Place 99 reads "100." and place 100 reads "100+".
  textRank->SetText(place < kPlaces ? fmt::format("{}.", place + 1) : fmt::format("{}+", kPlaces));
  textName->SetText(name);
  textScore->SetText(std::to_string(score));
}

}  // namespace twinpath::Ranking

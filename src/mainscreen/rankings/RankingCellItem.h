#pragma once

#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace twinpath::Ranking {

/// Shows a place, a name and a score, with a medal for the best three.
class RankingCellItem : public Component {
 public:
  /// How many places a ranking lists.
  static constexpr int kPlaces = 100;

  /// `place` counts from 0.
  void InitData(int place, const std::string& name, int score);

  void Bind(Fields& fields) override;

 private:
  /// For the first, second and third place and for the rest. Without any, the row keeps its own look.
  std::vector<const Sprite*> spBg;
  std::vector<const Sprite*> spIco;
  Ref<Image> imgBg, imgRank;
  Ref<Text> textRank, textName, textScore;
  int _nRanking = 0;
};

}  // namespace twinpath::Ranking

#pragma once

#include "linkgame/results/InitResurgenceSet.h"
#include "linkgame/results/LevelDialog.h"
#include "linkgame/results/RewardControl.h"
#include "linkgame/results/StarCountControl.h"

namespace twinpath::GameResult {

/// Books a lost level, and offers another try, the way home, or a last chance to revive.
class LostDialog : public LevelDialog {
 public:
  void Show(LostType k_type);

  void Bind(Fields& fields) override;

 private:
  /// Tells the analytics.
  void fail_() const;
  void ClickBtnAgain(MButton& button);
  void ClickBtnGoHome(MButton& button);

  Ref<StarCountControl> pStarCountCtrl;
  Ref<RewardControl> pRewardCtrl;
  LostType kType = LostType::TimeOut;
  Ref<Text> textLv;
  /// The two reasons, of which one is shown.
  Ref<Node> tfHintTime, tfHintBoom;
  Ref<InitResurgenceSet> pResurgence;
};

}  // namespace twinpath::GameResult

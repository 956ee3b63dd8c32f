#pragma once

#include "linkgame/results/InitResurgenceSet.h"
#include "linkgame/results/LevelDialog.h"
#include "linkgame/results/RewardControl.h"
#include "linkgame/results/StarCountControl.h"

namespace twinpath::GameResult {

/// Books a lost level, and offers another try, the way home, or a last chance to revive.
class LostDialog : public LevelDialog {
 public:
  /// Opens the dialog or, without its layout, books the loss as it would and takes the player home.
  static void Lose(LostType k_type);
  void Show(LostType k_type);

  void Bind(Fields& fields) override;

 private:
  /// Counts the loss, and forgets the level's resume record.
  static void BookLoss();
  /// Tells the analytics.
  static void fail_(LostType k_type);
  /// The way home: through the loading screen or, without it, the level again.
  static void GoHomeWithout();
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

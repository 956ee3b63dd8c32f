#pragma once

#include "engine/ui/Text.h"
#include "minigames/woodblock/DelayedDialog.h"

namespace twinpath::GameWoodBlock {

/// The end of a game: pays the score in gold, spends the ticket and leads back to the park.
class SettlementWoodBlockDialog : public DelayedDialog {
 public:
  void Show(int finalScore, bool isDelay);
  /// Books the game as the dialog does, and gives the gold that it pays.
  static int Book(int finalScore);
  void ClickReceive(MButton& btn);
  /// Doubles the gold for a video.
  void ClickAd(MButton& btn);

  void Bind(Fields& fields) override;

  /// Restarts the game. Neither button does that: another game takes another ticket, from the park.
  Callback<> cback;

 private:
  void Leave();

  Ref<Text> scoreTex, descTex, maxScoreTex, coinTex;
  int score = 0;
  int money = 0;
};

}  // namespace twinpath::GameWoodBlock

#pragma once

#include <map>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "linkgame/results/InitResurgenceSet.h"
#include "linkgame/results/LevelDialog.h"

namespace twinpath::GameResult {

/// A few seconds in which a lost level can be revived before the loss is booked.
class ResurgenceDialog : public LevelDialog {
 public:
  /// Seconds.
  static constexpr int nTimer = 6;

  void Show(LostType k_type);
  /// When the countdown ends, or the player gives up.
  void OpenLostDialog();

  void Bind(Fields& fields) override;

 private:
  void StartCountdown();
  void ShowTimeLeft(float seconds);

  /// The countdown's ring and number.
  Ref<Image> imgTitle;
  Ref<Text> textMsg;
  Ref<Text> textHint;
  Ref<InitResurgenceSet> pResurgence;
  LostType kType = LostType::TimeOut;
  /// The sounds still to be played, by second.
  std::map<int, std::string> _audio = {
      {5, "countdown5"}, {4, "countdown4"}, {3, "countdown3"}, {2, "countdown2"}, {1, "countdown1"}};
};

}  // namespace twinpath::GameResult

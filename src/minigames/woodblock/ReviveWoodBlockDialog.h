#pragma once

#include <map>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/woodblock/DelayedDialog.h"

namespace twinpath::GameWoodBlock {

/// Offers, for a few seconds, to play on for a video.
class ReviveWoodBlockDialog : public DelayedDialog {
 public:
  static constexpr int nTimer = 6;

  void Show();
  void ClickAd(MButton& btn);

  void Bind(Fields& fields) override;

  /// Hears whether the player was revived.
  Callback<bool> cback;

 private:
  void StartCountdown();
  void ShowTime(float secondsLeft);
  void Answer(bool revived);

  Ref<Text> countDownTex;
  Ref<Image> bar;
  /// The sound of each second that has not been heard yet.
  std::map<int, std::string> sounds_{
      {5, "countdown5"}, {4, "countdown4"}, {3, "countdown3"}, {2, "countdown2"}, {1, "countdown1"}};
};

}  // namespace twinpath::GameWoodBlock

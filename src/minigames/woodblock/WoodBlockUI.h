#pragma once

#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "minigames/woodblock/Singleton.h"

namespace twinpath::GameWoodBlock {

/// The score, the best score, and the popup with the points just won.
class WoodBlockUI : public Singleton<WoodBlockUI> {
 public:
  void Init();
  /// Counts the text up; with `doAnim` the points also pop up at the pointer.
  void AddScore(int scoreToAdd, bool doAnim);

  void Bind(Fields& fields) override;

  Ref<Text> scoreTex;
  Ref<Text> maxScoreTex;
  Ref<Node> scoreAnimator;
  Ref<Text> animTex;
  int score = 0;

 private:
  void ShowPopup(int points);
  Routine CountUp(int from, int to);

  Tween popping_;
};

}  // namespace twinpath::GameWoodBlock

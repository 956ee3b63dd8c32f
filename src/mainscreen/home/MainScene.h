#pragma once

#include "engine/animation/Animation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/widgets/MButton.h"

namespace twinpath {

class TutorialsControl;

/// The hub of the game: the next level, the marks of what waits, and the ways to every other feature.
class MainScene : public Component {
 public:
  void Bind(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override { SetUp(); }
  void OnUpdate(float seconds) override;
  void OnDisable() override { chTw.Kill(); }
  void OnAppPause(bool paused) override;

 private:
  /// Also runs again whenever the player's data has been replaced.
  void SetUp();
  /// The next level and its star.
  void ShowProgress();
  // The wheel and free gold leave the screen when they have nothing more to give today.
  void ShowWheel();
  void ShowFreeGold();
  void ShowTaskMark();
  void ShowBackgroundMark();
  void ShowChallengeMarks();
  /// Counts down to the challenge's next period, begins that, and starts over.
  void StartCountdown();
  /// The other buttons that come with the player's progress.
  void ShowButtons();
  void _showExeAdBtn();
  /// Greets the player on the first visit after a launch: the sign-in, and then a festival's gift.
  void PlayIntro();

  // To other screens
  void ClickLv(MButton& button);
  void ClickStarMap(MButton& button);
  void ClickChallenge(MButton& button);
  void ClickAmusementPark(MButton& button);

  // To dialogs
  void ClickStores();
  void ClickTask();
  void ClickThemeAndBg();
  void ClickFreeGold();
  void ClickLuck();
  void ClickExeAd();
  void ClickHelp();
  void ClickSet();
  void ClickLogin();
  void ClickSelectedCh() {}

  Ref<Node> luckTip, goldTip, taskTip, challengeTip, bgTip;
  Ref<Node> challengeIcon, hellChallengeIcon;
  Ref<Animation> luckAnim;
  /// Blocks input until the screen has set itself up.
  Ref<Node> mask;
  Ref<Text> lvTex, chTimeTex, starNameTex;
  Ref<TutorialsControl> pTutorialsCtrl;
  /// The challenge's countdown.
  Tween chTw;
};

}  // namespace twinpath

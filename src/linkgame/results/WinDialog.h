#pragma once

#include "linkgame/results/LevelDialog.h"
#include "linkgame/results/RewardControl.h"
#include "linkgame/results/StarCountControl.h"
#include "linkgame/results/WinBooking.h"

namespace twinpath {
class InitRemoveAdvSet;
}

namespace twinpath::ExternalTask {
class TaskCtr;
}

namespace twinpath::GameResult {

/// Books a won level, hands out whatever it has earned, and then offers the ways on.
class WinDialog : public LevelDialog {
 public:
  void Show();
  /// Without the dialog's layout: books the win as the dialog would, and goes on to the next level.
  static void PassWithout();

  void Bind(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  static void ReportVictory();
  /// Chooses what is offered besides the next level: gold for a video, or a banner.
  void InitBtn(int stars);
  void OfferGold();
  void OfferBanner();

  // The chain of rewards: each step starts the next when it is done.
  void CountStars();
  void PayChest();
  void CountTasks();
  void AnnounceStarMap();
  void AnnounceChallenge();
  void AnnouncePark();
  void showBtn_();

  void ClickBtnNextLevel(MButton& button);
  void ClickBtnRestart(MButton& button);
  void ClickBtnGoHome(MButton& button);
  void ClickBtnParkGo(MButton& button);
  void ClickBtnChallengeGo(MButton& button);
  void ClickBtnAdvGold(MButton& button);
  void PayVideoGold();

  /// Closes the dialog and then starts the next level on the same screen.
  void NextLevel_();
  static void StartNextLevel();
  /// Hands the level's progress on the tasks to them, where they are open yet.
  static void CommitTasks();
  void NextChallengeLevel_();
  void GoHome_() { LeaveFor("MainScene"); }
  void GoStarMap_();
  void goChallenge_();
  void goAmusementPark_() { LeaveFor("AmusementParkScene"); }

  Ref<StarCountControl> pStarCountCtrl;
  Ref<RewardControl> pRewardCtrl;
  /// The offer to remove the advertisements. It looks after itself, and the layout keeps it hidden.
  Ref<InitRemoveAdvSet> pRemoveSet;
  Ref<Text> textLv;
  Ref<Node> taskObj;
  /// `btnAdv` is the main button. When it offers gold, `btnNext` goes on without.
  Ref<MButton> btnHome, btnRestart, btnNext, btnAdv;
  Ref<Node> tfParkGo, tfChallengeGo;
  Ref<ExternalTask::TaskCtr> task;
  /// Nothing else has asked for the player's attention, so the rate-us dialog may.
  bool bOpenCondition = false;
  Unlocks unlocks_;
};

}  // namespace twinpath::GameResult

/*
 * Books a lost level and shows the ways on. Lose tries the dialog first and, if it cannot be
 * created, does the same booking, reporting and settling itself before going home. In both cases
 * the loss is booked on entry, before the player chooses anything. The buttons then leave through
 * the interstitial step of LevelDialog.
 */
#include "linkgame/results/LostDialog.h"

#include "framework/audio/AudioMgr.h"
#include "framework/dialogs/SceneMgr.h"
#include "framework/events/DispatcherMgr.h"
#include "framework/registry/Global.h"
#include "linkgame/board/JudgeControl.h"
#include "linkgame/levels/RecordLevelMgr.h"
#include "linkgame/props/MenuControl.h"
#include "linkgame/results/LevelLabel.h"
#include "linkgame/results/LevelReport.h"
#include "linkgame/scene/GameMain.h"
#include "playerdata/records/DB.h"

namespace twinpath::GameResult {

void LostDialog::Bind(Fields& fields) {
  LevelDialog::Bind(fields);
  fields.Optional("pStarCountCtrl", pStarCountCtrl);
  fields.Required("pRewardCtrl", pRewardCtrl);
  fields.Required("textLv", textLv);
  fields.Required("tfHintTime", tfHintTime);
  fields.Required("tfHintBoom", tfHintBoom);
  fields.Required("pResurgence", pResurgence);
  BindClick(fields, "ClickBtnAgain", this, &LostDialog::ClickBtnAgain);
  BindClick(fields, "ClickBtnGoHome", this, &LostDialog::ClickBtnGoHome);
}

void LostDialog::Lose(LostType k_type) {
  if (auto* dialog = SceneMgr::AddNode<LostDialog>("Prefab/LostDialog")) return dialog->Show(k_type);
  BookLoss();
  fail_(k_type);
  SettleUnwonLevel();
  // There is no dialog to own the callback here, so GameMain does.
  Global::ShowInterstitial({Global::pMain().Get(), [](const std::string&) { GoHomeWithout(); }},
                           INTER_PLACE::Settlement);
}

void LostDialog::GoHomeWithout() {
  AudioMgr::I().ResumeMusic();
  // When the loading screen cannot be opened the level restarts, and no quit is reported.
  if (!SceneMgr::LoadScene("LoadingScene")) return Global::pMain()->ResetLevel();
  LevelReport::BeginOutcome("Level_Quit").Send();
}

// Has to run before SettleUnwonLevel, which saves the pools in which loseNum is raised.
void LostDialog::BookLoss() {
  (Global::isChallengeLv() ? DB::AchChallenge().Pool() : DB::AchUser().Pool()).ModifyInt("loseNum", 1);
  Global::pRecordMgr().Clear();
}

void LostDialog::Show(LostType k_type) {
  BookLoss();

  ShowLevelNumber(*textLv);
  HoldLevel();
  AudioMgr::I().PlaySound("Fail");
  // The revive buttons need the same cause, because they report it and pass it to RebirthLevel.
  kType = pResurgence->kType = k_type;
  pRewardCtrl->Init();
  tfHintTime->SetActive(kType == LostType::TimeOut);
  tfHintBoom->SetActive(kType == LostType::BoomBlasts);
  Open();

  fail_(kType);
  DispatcherMgr::Emit(Events::kAnimationHintPause);
  SettleUnwonLevel();
}

void LostDialog::fail_(LostType k_type) {
  const GameScene::GameMain& main = *Global::pMain();
  // AddUses puts the menu's data into the event just begun and hands it back for the remaining
  // fields.
  main.pMenuCtrl->AddUses(LevelReport::BeginOutcome("Level_Fail"))
      .Add("FailType", NameOf(k_type))
      .Add("RemainTile", main.pJudgeCtrl->nResidueNum)
      .Send();
}

void LostDialog::ClickBtnAgain(MButton& button) {
  const auto again = [this] {
    // CloseAndReplay resumes only the music, so the pause from HoldLevel is lifted here.
    DispatcherMgr::Emit(Events::kPauseGame, false);
    CloseAndReplay();
  };
  AfterInterstitial(button, INTER_PLACE::Settlement, {this, again});
}

void LostDialog::ClickBtnGoHome(MButton& button) {
  const auto goHome = [this] {
    // After a failure the dialog is still open with its buttons live, so the level must stay
    // paused and no quit may be reported.
    if (!LeaveFor("LoadingScene")) return;
    DispatcherMgr::Emit(Events::kPauseGame, false);
    LevelReport::BeginOutcome("Level_Quit").Send();
  };
  AfterInterstitial(button, INTER_PLACE::Settlement, {this, goHome});
}

}  // namespace twinpath::GameResult
